# Case 9's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The case, solved: Feng Dehai, owner of the Lakeside Ice Works, went into
# his ice cellar at nine to count the stock ("21:05, 412 blocks" in his
# stock book) and was found frozen by the door in the morning, the bar
# dropped and padlocked from outside. He had found out that afternoon that
# his bookkeeper Han Mei forged the weighbridge tickets and sold ice on the
# side (the ledger he ringed in red, the tickets sixty blocks a week short),
# and meant to go to the police. She did not leave on the seven o'clock bus:
# her ticket is punched for the 22:10. After the snow began at nine she took
# the spare cellar key from the office key box (put back wet), walked to the
# cellar (the small boot prints in the fresh snow), barred and locked him in
# (his scratches inside the door), opened the factory's brine pump to full at
# 21:25 (the pump's chart; her red wool on the valve wheel, the strand pulled
# from her scarf) so the cellar fell to nineteen below, then recorded over
# the camera's tape of the cellar door (it jumps from 21:08 to 21:41). False
# trails: the nephew Feng Li, heir, quarrelled with him at eight, but his
# cigarette ends and tyre tracks lie under the snow: he left at 8:40; the
# watchman Sun slept by the boiler with his own keys on their hook and never
# touched the tape after eight.

# Every clue named is held and analysed.
#   expect_analysed CLUES_JSON ID...
expect_analysed() {
  local clues=$1 id
  shift
  for id in "$@"; do
    jq -e --arg id "$id" '.Clues[] | select(.ID == $id) | select(.StateAnalyze == 1)' \
      <<<"$clues" >/dev/null || fail "clue $id was not found and analysed"
  done
}

# In the middle: the yard, the cellar door, the cellar visited twice, the
# factory, and the thirteen clues found there, analysed and asked about.
#   case9_middle DATA
case9_middle() {
  local data=$1 values clues
  values=$(decipher_setting "$data/Mission9") || fail "the case's values do not decipher"
  expect_flags "$values" M9StartAnimPanel M9MainPanel M9冰窖外Panel M9冰窖Panel M9厂房Panel \
    M9PumpOff M9KeyRing GetClue1901 GetClue1902 GetClue1903 GetClue1913 GetClue1904 GetClue1905 \
    GetClue1906 GetClue1907 GetClue1908 GetClue1909
  [ "$(record_value "$values" M9IceCellarPanelOpenCount none)" = 2 ] ||
    fail "the cellar's second visit was not counted: $values"
  clues=$(decipher_setting "$data/Mission9Clues") || fail "the clue save does not decipher"
  expect_analysed "$clues" 1901 1902 1903 1904 1905 1906 1907 1908 1909 1910 1911 1912 1913
  jq -e '.Clues[] | select(.ID == "1913") | select(.StateAsk == 1)' <<<"$clues" >/dev/null ||
    fail "the nephew was not asked about his cigarette ends: $clues"
  expect_watched "$data" S9003 S9009 S9007 S9015 S9004 S90051 S9005 S9013 S9010 S9006 S9008 \
    S9016 S9014 S9025 SS1913
  expect_guides "$data" M9Start
}

# At the end: the office and its tape, the last clues, the maps and the
# accusation (the runner checks the chapter and "Mission9Finish").
#   case9_end DATA
case9_end() {
  local data=$1 values clues
  values=$(decipher_setting "$data/Mission9") || fail "the case's values do not decipher"
  expect_flags "$values" M9办公室Panel GetClue1915 GetClue1916 GetClue1919
  clues=$(decipher_setting "$data/Mission9Clues") || fail "the clue save does not decipher"
  expect_analysed "$clues" 1914 1915 1916 1917 1918 1919 1920
  expect_watched "$data" S9019 S9011 S9022 S10027 S9023 S9012 SS1920 SS1919 S9017 S9024 SA9017
}

# What a player's saves hold after case 9 beyond the chapter, for the runs
# of later cases: the room's beat into case 9 done, the case's unlock paid.
case9_leaves() {
  cat <<'JSON'
{"Setting": {"Mission9Unlock": "1"}, "Guide": ["M9Start"]}
JSON
}

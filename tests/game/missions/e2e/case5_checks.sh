# Case 5's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The night ward. Vice-director Qian Shuwen, recovering from heart surgery in
# ward 307 of the City Hospital, dies at 02:38; the doctor on call, Dr. Zhou
# Yan, signs it as a heart attack. It was potassium chloride, injected through
# the seal of his drip (the needle hole, the monitor's strip with its alarm
# off, the autopsy's potassium), after the call cord was pulled (the window
# latched from inside: the killer used the door).
# Zhou took the pharmacy key at 02:15 (the key log), two ampoules left the
# pharmacy at 02:16 with no order (the ledger page), and he came up the
# stairwell in a white coat at 02:25 (the guard's log). At 02:30 record 2 shows
# a "nurse" in cap and mask walking into 307: over 1.80 m against the door
# frame, a size-44 shoe cover under the bed, while Nurse Lin is on camera 3 at
# her station at 02:31. The cap and mask are in Zhou's locker, the emptied
# ampoules in his wastebasket; his story of potassium for ward 305 is false
# (305's orders hold none). Why: on Monday Qian was to show the board Zhou's
# forged trial figures (his diary, his letter draft) and had refused him as
# his doctor (the pills' label).
# False trails: the nurse signed the two o'clock round and a nurse is on
# camera; the nephew Qian Hao, in debt, quarrelled over money, but left the
# floor at 22:38 and never came back (record 1, his pass torn at 22:40; his
# tea was only tea).

# In the middle: both visits, the room's calls between them, the hall, the
# guard room with its records, the office and the morgue.
#   case5_middle DATA
case5_middle() {
  local data=$1 settings clues
  expect_case_values "$data" 5 M5StartAnimPanel M5HospitalPanel M5Role1DiePanelClueGetAll M5MainPanel \
    M5GuardRoomPanel M5CameraPanel M5LeftRoomPanel M5Role1DiePanel M5LeftRoomClueGetAll
  expect_watched "$data" S6157 S6130 S6134 S6131 S6132 S6164 S6165 S6167 S6161 S6169 S6170 S6171 S6172 \
    S6179 S6166 S6176
  expect_guides "$data" M5Start M5Start2
  settings=$(decipher_setting "$data/Setting") || fail "the settings do not decipher"
  [ "$(record_value "$settings" Mission5Unlock none)" = 1 ] || fail "case 5 was entered without its unlock"
  clues=$(decipher_setting "$data/Mission5Clues") || fail "the clue save does not decipher"
  # The middle is checked on the saves of the whole case too.
  [ "$(jq '.Clues | length' <<<"$clues")" -ge 20 ] || fail "the twenty clues of the rooms are not all found: $clues"
}

# At the end: every clue finished, the questions' answers, the seven maps and
# the words after the accusation (the runner checks the chapter and "Mission5Finish").
#   case5_end DATA
case5_end() {
  local data=$1 clues maps
  # The accusation's own dialogue keeps no watched marks; its last words do.
  expect_watched "$data" SS1507 SS1508 SS1510 SS1536 SS1502 SS1512 SS1521 SS1524 S6173 S6174 SA5019
  clues=$(decipher_setting "$data/Mission5Clues") || fail "the clue save does not decipher"
  jq -e '.Clues | length == 21 and all(.StateAnalyze == 1) and
         ([.[] | select(.AnalyzeOrAsk == 2 and .StateAsk == 1)] | length == 4)' <<<"$clues" >/dev/null ||
    fail "not every clue was analysed and asked: $clues"
  maps=$(decipher_setting "$data/Mission5GuessMapData") || fail "the maps do not decipher"
  [ "$(jq '[.. | objects | select(.IsVerify? == true)] | length' <<<"$maps")" = 7 ] ||
    fail "the seven maps are not all verified: $maps"
}

# What a player's saves hold after case 5 beyond the chapter: its unlock, the
# tutorial flags of its two visits, the room's beat into it.
case5_leaves() {
  cat <<'JSON'
{"Setting": {"Mission5Unlock": "1"},
 "Guide": ["M5Start", "M5Start2"],
 "Watched": ["S6157", "S6130", "S6134", "S6131", "S6132", "S6161"]}
JSON
}

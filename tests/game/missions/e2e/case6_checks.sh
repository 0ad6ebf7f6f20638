# Case 6's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The Violet Lamp. On a night of river fog the antique dealer Gu Hang's car
# stands on the Willow Ferry road with its lights on, and Gu lies dead in
# the reeds. It looks as if he drove off after a quarrel and fell. In truth
# he was killed at home: at a quarter to ten, in his kitchen, his partner
# Cheng Zhe struck him with the marble pestle after Gu's ultraviolet lamp
# showed that the "Ming" vase Cheng had brought was a glued-together fake
# (the appraisal in Gu's briefcase, opened on the wedding date 0916). Cheng
# mopped the floor, hid the lamp in a drawer, carried Gu out by the back
# door (the bolt drawn; Aunt Fang heard it bang at ten to ten, twenty
# minutes after Cheng says he left by the front door, where his umbrella
# still stands), drove Gu's car to the river in Gu's own trunk at ten past
# ten and walked back along the bank. The lamp shows the wiped blood on the
# kitchen tiles, in the trunk and on the bank; the doctor (by telephone)
# finds one blow and no water in the lungs. Gu was short and could not
# drive at night without the glasses left on his nightstand, yet the
# driver's seat is run right back; the size 45 prints by the river match
# Cheng's muddy shoes. False trails: the wife Su Wan quarrelled with him at
# dinner about money; the housekeeper saw the car go and has the keys.

# In the middle: the house's first part heard, the bedroom's window seen
# and the way out told.
#   case6_middle DATA
case6_middle() {
  local data=$1
  expect_case_values "$data" 6 M6StartAnimPanel M6MainPanel M6CorridorPanel M6BedRoomPanel GetClue1601 GetClue1602
  expect_watched "$data" S6177 S6178 S7001 S7002 S7003 S7026 S7004 S7005 S7006 S7007 S7008 S7009 \
    S7010 S7028 S7011
  expect_guides "$data" M6ClickWindow
}

# At the end: the road, the car, the lamp and what it found (each clue
# once), the briefcase, the telephone, the maps and the confession (the
# runner checks the chapter and "Mission6Finish").
#   case6_end DATA
case6_end() {
  local data=$1 clues
  expect_case_values "$data" 6 M6RoadPanel M6CarPanel M6KitchenPanel M6CarTrunkPanel FlashlightGuide \
    M6BriefcaseLock GetClue1612 GetClue1615 GetClue1620 GetClue1623
  expect_watched "$data" S7012 S7013 S7014 S7015 S7016 S7017 S7018 S7019 S7020 S7021 S7022 S7024 \
    S7025 S7029 SS1606 SS1620 SS1623 SA6020
  expect_guides "$data" M6GocheGuide M6OpenCarhoubei FlashlightGuide
  clues=$(decipher_setting "$data/Mission6Clues") || fail "the clue save does not decipher"
  [ "$(jq '.Clues | length' <<<"$clues")" = 16 ] || fail "not the case's sixteen clues: $clues"
  [ "$(jq '[.Clues[].ID] | unique | length' <<<"$clues")" = 16 ] || fail "a clue was gained twice: $clues"
  for id in 1612 1615 1623; do
    [ "$(jq --arg id "$id" '[.Clues[] | select(.ID == $id)] | length' <<<"$clues")" = 1 ] ||
      fail "the lamp's clue $id is not held once: $clues"
  done
}

# What a player's saves hold after case 6 beyond the chapter: the case's
# paid unlock, the room's beat heard (it never plays again), and the
# spotlights of the case's tutorial steps.
case6_leaves() {
  cat <<'JSON'
{"Setting": {"Mission6Unlock": "1"},
 "Guide": ["M6ClickWindow", "M6GocheGuide", "M6OpenCarhoubei", "FlashlightGuide"],
 "Watched": ["S6177", "S6178"]}
JSON
}

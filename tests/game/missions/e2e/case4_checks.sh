# Case 4's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The case ("The Fog"): during Ma and Zhou's comedy night at the Lantern
# Hall, Old Qian the watchmaker is found dead at the mouth of the alley
# beside it at 10:58. His pocket watch stopped at 10:55, when Zhou Ming was
# taking his bows on stage before everyone. But the watch's crown was pulled
# out (the hands were set by hand), the pavement under the body was dry
# while his back was wet with dew: he fell before the fog came in, and the
# harbour's fog horn sounded at 10:45, in the middle of the lion dance
# (10:30-10:50, the running order). Zhou, the tall one, always dances the
# lion's head; that night it rode low (the poster), its strap was buckled on
# its smallest hole, and the stage manager Xu Fang admits Little Bao wore it
# for him. Zhou slipped out of the stage door (wedged open from inside,
# rosin from the stage in the footprints), struck Qian with the lion
# dance's cymbal and came back for the bow. The motive is in Qian's shop:
# Zhou shipped stolen pearls inside mantel clocks (the ledger, the clock
# full of pearls, the shipping tag for the Seagull) and Qian's unfinished
# letter to the police; Qian had come to the show to find Zhou (the ticket
# stub, Ma's row with him at the interval). False trails: Ma's row, and the
# staged robbery (the gold chain left, the wallet thrown away full, the
# pickpocket Hu San who only took the money). The accusation is on Pier 9;
# Zhou runs and is shot down at the harbour.

# At the restart point, the end of the first half: the opening, the stage
# show, the street's opening paragraph and its nine clues with the two it
# grants, the tutorial flags.
#   case4_middle DATA
case4_middle() {
  local data=$1 clues
  expect_case_values "$data" 4 M4StartAnimPanel M4StagePanel M4MainPanel GetClue1401 GetClue1402 \
    GetClue1403 GetClue1406 GetClue1407 GetClue1408 GetClue1409 GetClue1410 GetClue1411
  clues=$(decipher_setting "$data/Mission4Clues") || fail "the clue save does not decipher"
  jq -e '[.Clues[].ID] | contains(["1401","1402","1403","1404","1405","1406","1407","1408","1409",
    "1410","1411"])' <<<"$clues" >/dev/null || fail "the first half's clues are not all there: $clues"
  expect_watched "$data" S6135 S6156 S6136 S6137 S6138 S6139 S6140 S6141 S6142 S6144
  expect_guides "$data" M4Start GuideOK
}

# At the end: the second half paid, its rooms, questions and maps, the
# accusation and the shooting game with its miss (the runner checks the
# chapter and "Mission4Finish").
#   case4_end DATA
case4_end() {
  local data=$1 settings guesses
  settings=$(decipher_setting "$data/Setting") || fail "the settings do not decipher"
  expect_flags "$settings" Mission4Unlock Mission4CloseCaseOk
  expect_case_values "$data" 4 Mission4CloseCaseOk M4AlleyPanel m4_打开门2 M4AlleyBin GetClue1412 \
    GetClue1414 GetClue1415 GetClue1418
  guesses=$(decipher_setting "$data/Mission4GuessMapData") || fail "the maps do not decipher"
  for g in G4001 G4003 G4005; do
    jq -e --arg g "$g" '.. | objects | select(.GusesID? == $g) | select(.IsVerify == true)' \
      <<<"$guesses" >/dev/null || fail "$g was not verified: $guesses"
  done
  expect_watched "$data" S6145 S6146 S6147 S6149 S6150 SS1406 SS1409 SS1414 SS1416 S6148 S6151 \
    S6152 S6154 S61541 S6175 S6155
}

# What a player's saves hold after case 4 that later cases' runs start from:
# the case's unlock and its solved accusation, its tutorial flag, the room's
# beats and the harbour's last words (case replay counts the case finished
# by them).
case4_leaves() {
  cat <<'JSON'
{"Setting": {"Mission4Unlock": "1", "Mission4CloseCaseOk": "1"},
 "Guide": ["M4Start"],
 "Watched": ["S6135", "S6156", "S6144", "S6145", "S6155"]}
JSON
}

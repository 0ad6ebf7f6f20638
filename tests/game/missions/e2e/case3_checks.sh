# Case 3's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The case: on a rainy night Su Wan, the heiress of the Su mills, falls from
# the roof of Qingshan Hospital a week before she turns 23 and takes over
# her shares. The detective is away; his assistant Lin Xia (the second lead)
# plays the case. A typed farewell letter waits in her super ward, and a
# torn note in the bin ("Roof. Eleven. Come alone. - G.") and the night key
# register (the roof key signed out at 22:40 under "Gu") point at her
# surgeon, Dr. Gu; the night nurse, Fang, left her desk and the register
# open from half past ten to eleven. But Gu was in theatre from 22:15 to
# 23:40 (the operating list), her diary plans a birthday dress, and her
# umbrella is gone: she went up on her own to meet someone. On the roof two
# trails of footprints: her slippers to the railing, a man's shoes running
# back to the stairs, down to the fifth floor, where wet prints lead to
# ward A. There her cousin Su Ming, who claims he slept all evening, has a
# soaked coat with rust from the railing on its cuff, the typewriter whose
# chipped "e" typed the farewell letter, and the trust deed that gives him
# her shares if she dies before 23. He wrote the note, signed Gu's name in
# the register, met her on the roof and pushed her when she laughed at him.

# In the middle: the way in, the super ward searched, the nurse's keys.
#   case3_middle DATA
case3_middle() {
  local data=$1 clues
  expect_case_values "$data" 3 M3NarrativePanel M3ShowGoDieGirl M3MainPanelOk M3ShowGoRoom \
    M3CorridorOk M3SuperWardOk M3SuperWard SuperWardClueAll M3InfirmaryOk M3Infirmary ChatS6123Ok
  clues=$(decipher_setting "$data/Mission3Clues") || fail "the clue save does not decipher"
  [ "$(jq '.Clues | length' <<<"$clues")" -ge 10 ] || fail "clues missing: $clues"
  jq -e '.Clues[] | select(.ID == "1303") | select(.StateAnalyze == 1)' <<<"$clues" >/dev/null ||
    fail "the wristband was not read: $clues"
  expect_watched "$data" S6101 S6103 S6104 S6105 S6102 S6122 S6106 S6125 S6117 S6123
  expect_guides "$data" M3Start
}

# At the end: the roof, ward A, the reasoning and the last words (the runner
# checks the chapter and "Mission3Finish").
#   case3_end DATA
case3_end() {
  expect_case_values "$1" 3 M3Roof M3RoofOk M3_A_Ward M3AWardOk AnalzeOk13071 AnalzeOk1325
  expect_watched "$1" SS1302 SS1321 SS1308 SS1310 SS1311 SS2014 S6118 S6119 SA3026 S6126 S6127 \
    S6128 S6129 S6133
}

# What a player's saves hold after case 3 beyond the chapter, for the runs of
# later cases: the room's beat into case 3 played (its paragraphs are not
# kept as watched).
case3_leaves() {
  cat <<'JSON'
{"Guide": ["M3Start"]}
JSON
}

# Case 2's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The case, for the maintainer of its scenes: Earl Ashford is found dead at
# his desk behind his study's door, locked from the inside, on the night of
# his birthday. He was poisoned with his own heart medicine (digitalis),
# crushed into his bedtime tea.
# - The secretary, Edwin Grey, did it. He had forged the Earl's cheques for
#   years (his briefcase holds pages of practised signatures, the stubs are
#   paid to "E. Grey"); that evening the Earl found out and began a letter to
#   his lawyer. When the Countess brought the tea at ten, the Earl was on the
#   telephone and Edwin took the tray from her: alone with it, he put a dozen
#   of the Earl's pills into the cup. He claims he left before ten.
# - The Earl then locked himself in, as every night (the only key is in his
#   pocket), and died alone: nobody entered after him.
# - False trails: the nephew Oliver quarrelled with him at dinner and owes a
#   fortune, but drove to the Silver Club at nine and was back at eleven (wet
#   coat, the club's matchbook, tyre tracks after the rain); the Countess
#   carried the tray and her earring lies at the study door, but her pills
#   are only for sleep; the housekeeper made the tea, but the pot is clean.
# - The scenes must show: the tyre tracks and the car (matchbook, IOU), the
#   lobby (wet coat, briefcase), the dining room (broken glass, teapot), the
#   aisle (earring), the study (the Earl, pills, letter, teacup) and his
#   close-up (key), the Countess's bedroom (sleeping pills, diary).

# In the middle: the rooms done up to the study, the turning point, the
# teacup analysed and the cheque stubs found; the close-up's first look is
# told, never kept as heard.
#   case2_middle DATA
case2_middle() {
  local data=$1 clues watched
  expect_case_values "$data" 2 M2NarrativePanel M2MainPanelDone M2LobbyDone M2DiningDone M2CarDone \
    M2AisleDone M2StudyDone M2EarlDieDone M2Chat6054Ok GetClue1201 GetClue1213 GetClue1216
  clues=$(decipher_setting "$data/Mission2Clues") || fail "the clue save does not decipher"
  jq -e '.Clues[] | select(.ID == "1216") | select(.StateAnalyze == 1)' <<<"$clues" >/dev/null ||
    fail "the teacup was not analysed: $clues"
  jq -e '.Clues[] | select(.ID == "1217")' <<<"$clues" >/dev/null || fail "the cheque stubs were not found"
  expect_watched "$data" S6051 S6052 S6053 S60531 S6055 S6054 S6056 S6057 S6059 S6060 S6074
  watched=$(decipher_setting "$data/SayChatData") || fail "the watched paragraphs do not decipher"
  ! jq -e '.keys | index("WatchChat_S6066")' <<<"$watched" >/dev/null ||
    fail "the close-up's first look was kept as heard"
  expect_guides "$data" M2Start
}

# At the end: the bedroom, the three questions, the last map's words and the
# arrest (the runner checks the chapter and "Mission2Finish").
#   case2_end DATA
case2_end() {
  expect_case_values "$1" 2 M2BedRoomDone GetClue1210 GetClue1211 GetClue1212
  expect_watched "$1" S6058 S6068 S6065 S6075 S6061 SS1217 S6067 S6073 SA1056
}

# What a player's saves hold after case 2 beyond the chapter, for the runs of
# later cases: the room's beat for case 2 settled, the case's paragraphs heard.
case2_leaves() {
  cat <<'JSON'
{"Guide": ["M2Start"],
 "Watched": ["S6051", "S6052", "S6053", "S60531", "S6054", "S6055", "S6056", "S6057", "S6058", "S6059",
             "S6060", "S6061", "S6065", "S6067", "S6068", "S6073", "S6074", "S6075", "SS1217", "SA1056"]}
JSON
}

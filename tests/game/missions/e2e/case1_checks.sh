# Case 1's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).

# In the middle: the stages reached and the words heard up to Old Zhao's
# bedroom.
#   case1_middle DATA
case1_middle() {
  local data=$1 flags clues
  flags=$(decipher_setting "$data/Mission1") || fail "the case's values do not decipher"
  expect_flags "$flags" M1_2st M1_1st F1001 CloseCaseOK_1 GetClue1103 GetClue1114 GetClue1127
  clues=$(decipher_setting "$data/Mission1Clues") || fail "the clue save does not decipher"
  jq -e '.Clues[] | select(.ID == "1114") | select(.StateAsk == 1)' <<<"$clues" >/dev/null ||
    fail "the apron was not asked about: $clues"
  [ "$(jq '.Clues | length' <<<"$clues")" -ge 18 ] || fail "clues missing: $clues"
  expect_watched "$data" S6002 S6004 S6005 S6112 S6009 S6011 S6024 S6153 S6030 S6022 S6020
  expect_guides "$data" Guide_1st
}

# At the end: the case closed and its last words heard (the runner checks
# the chapter and "Mission1Finish").
#   case1_end DATA
case1_end() {
  expect_watched "$1" S60140 S6040 S6026 S6023 S6044 S6045
}

# What a player's saves hold after case 1 beyond the chapter, for the runs of
# later cases that start from there: the first-run intro seen, the
# tutorial's steps, the room's first beat.
case1_leaves() {
  cat <<'JSON'
{"Setting": {"NarrativeOk": "1", "GuideStep": "1", "FirstGiftWindowClose": "1", "IsCloseCaseOK_1": "1"},
 "Guide": ["OpenPhoneBtn", "guide1", "guide2", "guide13", "BtnToggle3_1", "guide12", "GetClue1105",
           "GetClue1103", "ClueItem", "BtnToggle3_2", "G1001", "点击验证猜想", "推论1", "guide6_1",
           "guide6_2", "guide7", "guide7_1", "guide7_2", "guide8", "guide8_1", "ReasonSelPopMask",
           "分析窗口关闭", "guide8_5", "guide8_2", "guide8_3", "猜想验证按钮", "分析窗口关闭2", "GuideOK",
           "guide9", "m_ActionBtnTran", "M1RoomPanel_3st_Btn_Back", "Guide_2st", "AskButton",
           "M1Room2Panel_2st_Btn_Back", "Guide_1st"],
 "Watched": ["S6000", "S6002", "S6003", "S6045"]}
JSON
}

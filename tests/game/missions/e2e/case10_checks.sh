# Case 10's checks of the saves, for the case runners (sourced; `fail` is the
# runner's).
#
# The case, "The House of Locks": at half past ten the detective listens to
# Qin Mo's late show "Midnight Mysteries", which tells his two winter cases
# and reads out a listener's riddle for him: "Nine books, four numbers, a
# painting that walks and a lock that turns. Number ten holds them all."
# Minutes later Inspector Meng calls from No. 10 Magnolia Hill: the old
# locksmith Wen Qiushan lies dead in his office, locked from the inside, the
# key in the lock (11007), his pocket watch stopped at 22:31 (11006), struck
# from behind with his own padlock paperweight (11005, 11009).
# - Qin Mo did it. He signed out of the visitor book at 21:40 "to the
#   station" (11001), went round the garden and down the coal chute into the
#   cellar (11011: a man's prints to the steel door), opened the door with
#   the code he had known for years, Lan's birthday 11-24 (11003: her photo
#   on the piano), and climbed the ladder of the hidden compartment to the
#   trapdoor under the office stove (11013). His show was a tape recorded on
#   the 13th and played by the night technician (11012: his script, dropped
#   in the compartment): the detective himself was his alibi.
# - Why: twenty years ago the Magnolia Savings Bank's vault was opened with
#   Wen's drawings, lent to Qin alone; Wen's letter to the police waits in
#   the safe behind the painting (11010), and his note on the chess score
#   sheet gave Qin until Sunday (11002).
# - False trails: Wen Yan, who wants to sell the house and knows the code
#   (11004: she was at the piano until the thud); Luo Jie, the dismissed
#   apprentice, whose picks lie on the desk (11008: no pick turns a lock with
#   the key inside).
# - The scenes must show: the hall with the visitor book; the living room
#   with the chess game, Lan's photo (its "11·24") and the agent's letter;
#   the office with the body, watch, key, picks and paperweight, and the
#   painting whose frame carries three arrows (right, left, down: the safe's
#   dials); the lounge's window of nine panes with magnolias in panes 1, 5,
#   6 and 8 (the books to pull); the cellar with its coal prints and steel
#   door; the compartment with the ladder and the script.
# After the accusation Qin holds the detective at gunpoint (the finale): he
# is talked into a last act and shot in the hand.

# In the middle, back in the hall: the opening, every room and puzzle done,
# all thirteen clues found and analysed, the four questions asked.
#   case10_middle DATA
case10_middle() {
  local data=$1 clues id
  expect_case_values "$data" 10 M10StartAnimPanel M10MainPanel M10客厅Panel M10书房Panel M10画Panel \
    HuaMove M10保险柜Panel M10SafeLock M10休息室Panel M10BasementPassOpen M10地窖Panel \
    M10LanePassOpen M10暗格Panel
  clues=$(decipher_setting "$data/Mission10Clues") || fail "the clue save does not decipher"
  for id in 11001 11002 11003 11004 11005 11006 11007 11008 11009 11010 11011 11012 11013; do
    jq -e --arg id "$id" '.Clues[] | select(.ID == $id) | select(.StateAnalyze == 1)' \
      <<<"$clues" >/dev/null || fail "clue $id was not found and analysed: $clues"
  done
  for id in 11004 11008 11010 11012; do
    jq -e --arg id "$id" '.Clues[] | select(.ID == $id) | select(.StateAsk == 1)' \
      <<<"$clues" >/dev/null || fail "clue $id was not asked about"
  done
  expect_watched "$data" S10001 S10003 S10004 S10005 S10006 S10010 S10011 S10012 S10013 S10014 \
    S10015 S10016 S10017 S10018 S10019 S10020 S10021 S10022 S10024 S10028 S10029 S10030 S10031
  expect_guides "$data" M10Start
}

# At the end: the three maps verified, the accusation, the finale lost once
# and won, the room's last call (the runner checks the chapter and
# "Mission10Finish").
#   case10_end DATA
case10_end() {
  local data=$1 guesses g
  expect_case_values "$data" 10 Mission10CloseCaseOk
  guesses=$(decipher_setting "$data/Mission10GuessMapData") || fail "the maps do not decipher"
  for g in G10001 G10002 G10003; do
    jq -e --arg g "$g" '.. | objects | select(.GusesID? == $g) | select(.IsVerify == true)' \
      <<<"$guesses" >/dev/null || fail "$g was not verified: $guesses"
  done
  expect_watched "$data" SA10001 SA10023 SA10025 SA10026 S10033 S10037 S10040 SA10027 S10041 SA10024
}

# What a player's saves hold after case 10: the room's beats into it and
# after it heard, its unlock.
case10_leaves() {
  cat <<'JSON'
{"Setting": {"Mission10Unlock": "1"},
 "Guide": ["M10Start"],
 "Watched": ["S10001", "S10003", "S10004", "S10005", "S10006", "S10041", "SA10024"]}
JSON
}

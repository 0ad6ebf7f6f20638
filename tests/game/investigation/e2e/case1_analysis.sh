#!/usr/bin/env bash
# Case 1 on a fresh install: after its opening paragraph the investigation
# window's tutorial, the butler's statement analysed in half a minute of game
# time with the toast shown outside the window, then the butler asked, which
# plays his paragraph; the clue save must hold it analysed and asked.
#   case1_analysis.sh DETECTIVE STANDIN [SCREENSHOT]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$(realpath "$1")
standin=$(realpath "$2")
keep=${3:+$(realpath "$3")}
source "$here/../../shell/e2e/standin.sh"
fail() { echo "case1_analysis: $*" >&2; exit 1; }

begin_with_standin "$standin"
run_game run "the run failed" "$detective" "${game_args[@]}" --script "$here/case1_analysis.txt"
[ -s clue_list.png ] || fail "no screenshot"
[ -n "$keep" ] && cp clue_list.png "$keep"

clues=$(decipher_setting data/Mission1Clues) || fail "the clue save does not decipher"
field() { jq -r --arg id "$1" --arg f "$2" '.Clues[] | select(.ID == $id) | .[$f]' <<<"$clues"; }
[ "$(field C1002 StateAnalyze)" = 1 ] || fail "the statement is not analysed in the save: $clues"
[ "$(field C1002 IsAnalyze)" = false ] || fail "the statement still runs in the save"
[ "$(field C1002 StateAsk)" = 1 ] || fail "the butler was not asked: $clues"
reasons=$(decipher_setting data/Mission1Reasons) || fail "the reason save does not decipher"
jq -e '.Reasons | map(.ID) | index("RS1002")' <<<"$reasons" >/dev/null ||
  fail "the butler's answer was not granted: $reasons"
grep -q 'WatchChat_S6010' <(decipher_setting data/SayChatData) || fail "his paragraph was not played"
echo "case1_analysis: passed"

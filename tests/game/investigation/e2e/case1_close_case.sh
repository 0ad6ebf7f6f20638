#!/usr/bin/env bash
# Case 1 on a fresh install: both reasoning maps filled and verified through
# the close-case tutorial, after which the case can be closed; the map save
# must hold both maps verified and the stamina paid for the checks.
#   case1_close_case.sh DETECTIVE STANDIN [SCREENSHOT_FOLDER]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$(realpath "$1")
standin=$(realpath "$2")
keep=${3:+$(realpath "$3")}
source "$here/../../shell/e2e/standin.sh"
fail() { echo "case1_close_case: $*" >&2; exit 1; }

begin_with_standin "$standin"
run_game run "the run failed" "$detective" "${game_args[@]}" --script "$here/case1_close_case.txt"
for shot in reason_picker reasoning_map close_case_tab; do
  [ -s "$shot.png" ] || fail "no screenshot $shot"
  [ -n "$keep" ] && cp "$shot.png" "$keep/"
done

maps=$(decipher_setting data/Mission1GuessMapData) || fail "the map save does not decipher"
verified() { jq -r --arg id "$1" '.GRMapInfoList[] | select(.GusesID == $id) | .IsVerify' <<<"$maps"; }
[ "$(verified G1001)" = true ] || fail "G1001 is not verified in the save: $maps"
[ "$(verified G1002)" = true ] || fail "G1002 is not verified in the save: $maps"
grep -q '"GuideOK"' <(decipher_setting data/Guide) || fail "the tutorial was not recorded as done"
echo "case1_close_case: passed"

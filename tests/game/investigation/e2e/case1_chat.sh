#!/usr/bin/env bash
# Plays case 1's opening paragraph by taps on a fresh install and checks that
# the save records it as watched and the first tutorial spot as done.
#   case1_chat.sh DETECTIVE STANDIN [SCREENSHOT]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
keep=${3:-}
source "$here/../../shell/e2e/standin.sh"
fail() { echo "case1_chat: $*" >&2; exit 1; }

begin_with_standin "$standin"
run_game run "the run failed" "$detective" "${game_args[@]}" --script "$here/case1_chat.txt"
[ -s case1_chat.png ] || fail "no screenshot"
[ -n "$keep" ] && cp case1_chat.png "$keep"

# Both flag files are kept like the "Setting" record.
flag() { record_value "$1" "$2" ""; }
watched=$(decipher_setting data/SayChatData) || fail "the watched-paragraph file does not decipher"
for key in WatchChat_PreS6003 WatchChat_S6003; do
  [ "$(flag "$watched" "$key")" = "1" ] || fail "$key is not recorded: $watched"
done
guide=$(decipher_setting data/Guide) || fail "the tutorial file does not decipher"
[ "$(flag "$guide" guide13)" = "1" ] || fail "the spot guide13 is not recorded: $guide"
echo "case1_chat: passed"

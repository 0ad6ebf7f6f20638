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
work=$(mktemp -d)
trap 'stop_standin; rm -rf "$work"' EXIT
fail() { echo "case1_chat: $*" >&2; exit 1; }

start_standin "$standin" "$work/standin.log" || exit 1
cd "$work"
"$detective" --headless --data "$work/data" --services "http://$http_addr" --ntp-host "$ntp_addr" \
  --script "$here/case1_chat.txt" >run.out 2>run.err || { cat run.out run.err >&2; fail "the run failed"; }
[ -s case1_chat.png ] || fail "no screenshot"
[ -n "$keep" ] && cp case1_chat.png "$keep"

# Both flag files are kept like the "Setting" record.
flag() { jq -r --arg k "$2" '. as $d | ($d.keys | index($k)) as $i | if $i == null then "" else $d.values[$i] end' <<<"$1"; }
watched=$(decipher_setting data/SayChatData) || fail "the watched-paragraph file does not decipher"
for key in WatchChat_PreS6003 WatchChat_S6003; do
  [ "$(flag "$watched" "$key")" = "1" ] || fail "$key is not recorded: $watched"
done
guide=$(decipher_setting data/Guide) || fail "the tutorial file does not decipher"
[ "$(flag "$guide" guide13)" = "1" ] || fail "the spot guide13 is not recorded: $guide"
echo "case1_chat: passed"

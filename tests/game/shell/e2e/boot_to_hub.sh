#!/usr/bin/env bash
# Boots the game twice on one data folder with the stand-in services: the
# first boot plays the intro on the way to the detective room, the second
# goes straight there, and the "Setting" save holds the first-install
# defaults of a channel without a row of its own.
#   boot_to_hub.sh DETECTIVE STANDIN
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
source "$here/standin.sh"
fail() { echo "boot_to_hub: $*" >&2; exit 1; }

begin_with_standin "$standin"

run_game first "the first boot failed" "$detective" "${game_args[@]}" --script "$here/first_boot.txt"
grep -q '^StartM1Panel  Image' first.out || { cat first.out >&2; fail "the first boot showed no intro"; }

run_game second "the second boot failed" "$detective" "${game_args[@]}" --script "$here/second_boot.txt"
if grep -q '^  StartM1Panel  Image' second.out; then
  cat second.out >&2
  fail "the second boot showed the intro"
fi

[ -f data/Setting ] || fail "no Setting file in the data folder"
setting=$(decipher_setting data/Setting) || fail "the Setting file does not decipher"
echo "Setting: $setting"
value() { record_value "$setting" "$1" "(none)"; }
expect_settings "$setting" HP=110 Gold=5 TipNum=5 MaxAnalyzeQueue=2 OpenSound=1 SaveInstallTime=1 Mission0=1 NarrativeOk=1
# The SDK started once in each boot: one start counted, 5 s of online time
# counted at each start and every 5 s after.
for err in first.err second.err; do
  [ "$(grep -c '===渠道:' "$err")" = 1 ] || { cat "$err" >&2; fail "$err: the SDK did not start exactly once"; }
done
[ -f data/zelkor/zelkor.data ] || fail "no SDK user record in the data folder"
record=$(decipher_user_record data/zelkor/zelkor.data) || fail "the SDK user record does not decipher"
echo "SDK user record: $record"
[ "$(jq -r .startCount <<<"$record")" = 2 ] || fail "the SDK user record counts no two starts"
online=$(jq -r .gameTotalTime <<<"$record")
[ "$online" -ge 10 ] && [ $((online % 5)) = 0 ] || fail "the online time is '$online', expected 5 s steps from 10"
install=$(value InstallTime)
[[ "$install" =~ ^[0-9]{10}$ ]] || fail "Setting InstallTime is '$install', expected a time"
echo "boot_to_hub: passed"

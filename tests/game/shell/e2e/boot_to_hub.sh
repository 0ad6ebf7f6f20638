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
work=$(mktemp -d)
trap 'stop_standin; rm -rf "$work"' EXIT
fail() { echo "boot_to_hub: $*" >&2; exit 1; }

start_standin "$standin" "$work/standin.log" || exit 1
args=(--headless --data "$work/data" --services "http://$http_addr" --ntp-host "$ntp_addr")
cd "$work"

"$detective" "${args[@]}" --script "$here/first_boot.txt" >first.out 2>first.err ||
  { cat first.out first.err >&2; fail "the first boot failed"; }
grep -q '^StartM1Panel  Image' first.out || { cat first.out >&2; fail "the first boot showed no intro"; }

"$detective" "${args[@]}" --script "$here/second_boot.txt" >second.out 2>second.err ||
  { cat second.out second.err >&2; fail "the second boot failed"; }
if grep -q '^  StartM1Panel  Image' second.out; then
  cat second.out >&2
  fail "the second boot showed the intro"
fi

[ -f data/Setting ] || fail "no Setting file in the data folder"
setting=$(decipher_setting data/Setting) || fail "the Setting file does not decipher"
echo "Setting: $setting"
value() { jq -r --arg k "$1" '. as $d | ($d.keys | index($k)) as $i | if $i == null then "(none)" else $d.values[$i] end' <<<"$setting"; }
for pair in HP=110 Gold=5 TipNum=5 MaxAnalyzeQueue=2 OpenSound=1 SaveInstallTime=1 Mission0=1 NarrativeOk=1; do
  key=${pair%%=*} want=${pair#*=}
  got=$(value "$key")
  [ "$got" = "$want" ] || fail "Setting $key is '$got', expected '$want'"
done
install=$(value InstallTime)
[[ "$install" =~ ^[0-9]{10}$ ]] || fail "Setting InstallTime is '$install', expected a time"
echo "boot_to_hub: passed"

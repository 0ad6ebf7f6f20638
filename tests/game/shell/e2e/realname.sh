#!/usr/bin/env bash
# Boots twice on a channel with the real-name rules against the stand-in:
# the first boot's real-name entry covers the game until a valid adult
# identity is verified by the stand-in's proxy (which checks the signature
# and the enciphered body), then the game goes on; the second boot asks
# nothing.
#   realname.sh DETECTIVE STANDIN
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
source "$here/standin.sh"
work=$(mktemp -d)
trap 'stop_standin; rm -rf "$work"' EXIT
fail() { echo "realname: $*" >&2; exit 1; }

start_standin "$standin" "$work/standin.log" || exit 1
args=(--headless --channel Samsung --data "$work/data" --services "http://$http_addr" --ntp-host "$ntp_addr")
cd "$work"

"$detective" "${args[@]}" --script "$here/realname_first.txt" >first.out 2>first.err ||
  { cat first.out first.err >&2; fail "the first boot failed"; }
grep -q '^Pop_Authentication' first.out || { cat first.out >&2; fail "no real-name entry on the first boot"; }
# Between the covered tap and the entry, the title screen stayed as it was.
covered=$(sed -n '/^Pop_Authentication/,/^StartM1Panel/p' first.out)
if grep -q '^ \+StartM1Panel  ' <<<"$covered"; then
  cat first.out >&2
  fail "a tap reached the game behind the real-name entry"
fi
grep -q '^    MaskBg  Image' <<<"$covered" || { cat first.out >&2; fail "the real-name entry does not mask the game"; }
grep -q '^StartM1Panel' first.out || { cat first.out >&2; fail "the game did not go on after the verification"; }

"$detective" "${args[@]}" --script "$here/realname_second.txt" >second.out 2>second.err ||
  { cat second.out second.err >&2; fail "the second boot failed"; }
if grep -q 'Pop_Authentication\|Pop_NonageTip' second.out; then
  cat second.out >&2
  fail "the second boot asked again"
fi
echo "realname: passed"

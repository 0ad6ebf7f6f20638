#!/usr/bin/env bash
# The game started with no services at all (no time source is asked): from
# the title screen through the intro and the room into case 1, with the
# first-install values of the case's start saved on the device clock.
#   no_services.sh DETECTIVE
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
source "$here/standin.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "no_services: $*" >&2; exit 1; }

cd "$work"
before=$(date +%s)
"$detective" --headless --data "$work/data" --script "$here/no_services.txt" >run.out 2>run.err ||
  { cat run.out run.err >&2; fail "the run failed"; }
after=$(date +%s)
grep -q '^ *MainPanel ' run.out || { cat run.out >&2; fail "case 1 did not open"; }

setting=$(decipher_setting data/Setting) || fail "the Setting file does not decipher"
echo "Setting: $setting"
value() { record_value "$setting" "$1" "(none)"; }
expect_settings "$setting" SaveInstallTime=1 HP=110 Gold=5 TipNum=5 NarrativeOk=1
# The device clock: between the start of the run and its end (plus the
# script's game seconds, which run ahead of the wall clock).
install=$(value InstallTime)
[[ "$install" =~ ^[0-9]+$ ]] || fail "Setting InstallTime is '$install', expected a time"
((install >= before && install <= after + 60)) || fail "InstallTime $install is not the device's now ($before..$after)"
echo "no_services: passed"

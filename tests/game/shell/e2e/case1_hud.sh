#!/usr/bin/env bash
# Boots a fresh install with the stand-in services, opens case 1 from the
# detective room and checks the HUD's counters against the saved "Setting".
#   case1_hud.sh DETECTIVE STANDIN [SCREENSHOT]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
keep=${3:-}
source "$here/standin.sh"
fail() { echo "case1_hud: $*" >&2; exit 1; }

begin_with_standin "$standin"
run_game run "the run failed" "$detective" "${game_args[@]}" --script "$here/case1_hud.txt"
grep -q '^ *Gold ' run.out || { cat run.out >&2; fail "no gold counter in the HUD"; }
[ -s case1_hud.png ] || fail "no screenshot"
[ -n "$keep" ] && cp case1_hud.png "$keep"

setting=$(decipher_setting data/Setting) || fail "the Setting file does not decipher"
value() { record_value "$setting" "$1" "0"; }
for pair in Gold=5 HP=110 TipNum=5; do
  key=${pair%%=*} want=${pair#*=}
  [ "$(value "$key")" = "$want" ] || fail "Setting $key is '$(value "$key")', the HUD showed '$want'"
done
echo "case1_hud: passed"

#!/usr/bin/env bash
# Buys in the store on a fresh install, then starts again on the same data
# folder: the counters and the "Setting" save hold the new values.
#   store_purchase.sh DETECTIVE STANDIN [SCREENSHOT]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
keep=${3:-}
source "$here/standin.sh"
fail() { echo "store_purchase: $*" >&2; exit 1; }

begin_with_standin "$standin"

run_game first "the first run failed" "$detective" "${game_args[@]}" --script "$here/store_first.txt"
[ -s store.png ] || fail "no screenshot of the store"
[ -n "$keep" ] && cp store.png "$keep"
run_game second "the run after the restart failed" \
  "$detective" "${game_args[@]}" --script "$here/store_second.txt"

[ -f data/Setting ] || fail "no Setting file in the data folder"
setting=$(decipher_setting data/Setting) || fail "the Setting file does not decipher"
expect_settings "$setting" Gold=115 TipNum=8 HP=140 FirstBuyGold=1 AdCount2=1
echo "store_purchase: passed"

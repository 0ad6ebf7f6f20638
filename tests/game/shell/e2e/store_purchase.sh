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
work=$(mktemp -d)
trap 'stop_standin; rm -rf "$work"' EXIT
fail() { echo "store_purchase: $*" >&2; exit 1; }

start_standin "$standin" "$work/standin.log" || exit 1
args=(--headless --data "$work/data" --services "http://$http_addr" --ntp-host "$ntp_addr")
cd "$work"

"$detective" "${args[@]}" --script "$here/store_first.txt" >first.out 2>first.err ||
  { cat first.out first.err >&2; fail "the first run failed"; }
[ -s store.png ] || fail "no screenshot of the store"
[ -n "$keep" ] && cp store.png "$keep"
"$detective" "${args[@]}" --script "$here/store_second.txt" >second.out 2>second.err ||
  { cat second.out second.err >&2; fail "the run after the restart failed"; }

[ -f data/Setting ] || fail "no Setting file in the data folder"
setting=$(decipher_setting data/Setting) || fail "the Setting file does not decipher"
value() { jq -r --arg k "$1" '. as $d | ($d.keys | index($k)) as $i | if $i == null then "(none)" else $d.values[$i] end' <<<"$setting"; }
for pair in Gold=115 TipNum=8 HP=140 FirstBuyGold=1 AdCount2=1; do
  key=${pair%%=*} want=${pair#*=}
  got=$(value "$key")
  [ "$got" = "$want" ] || fail "Setting $key is '$got', expected '$want'"
done
echo "store_purchase: passed"

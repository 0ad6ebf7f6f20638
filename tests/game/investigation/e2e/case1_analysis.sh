#!/usr/bin/env bash
# Case 1 with its two clues in hand (the save of a player past the tutorial
# of the investigation window): analyses the vase in the investigation
# window, waits the minute in game seconds, sees the toast and finds the clue
# analysed in the save; then analyses the butler's statement and asks him,
# which plays his paragraph and marks the clue asked.
#   case1_analysis.sh DETECTIVE STANDIN [SCREENSHOT]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
keep=${3:-}
source "$here/../../shell/e2e/standin.sh"
work=$(mktemp -d)
trap 'stop_standin; rm -rf "$work"' EXIT
fail() { echo "case1_analysis: $*" >&2; exit 1; }

# A save file as the game writes it: a byte-order mark and the Base64 of
# AES-256-CBC with the save passphrase padded with spaces.
encipher() {
  local key iv
  key=$(printf 'trelkvun%24s' '' | xxd -p -c 64)
  iv=d3e80c7b12a94f65b0e7c219a84d36fb
  { printf '\xEF\xBB\xBF'; printf '%s' "$2" | openssl enc -aes-256-cbc -K "$key" -iv "$iv" -a -A; } >"$1"
}
decipher() {
  local key iv
  key=$(printf 'trelkvun%24s' '' | xxd -p -c 64)
  iv=d3e80c7b12a94f65b0e7c219a84d36fb
  tail -c +4 "$1" | openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -a -A
}
dictionary() {  # key=value ... as the saves' {"keys":[..],"values":[..]}
  jq -cn '$ARGS.positional | map(split("=")) | {keys: map(.[0]), values: map(.[1])}' --args "$@"
}

mkdir -p "$work/data"
encipher "$work/data/Guide" "$(dictionary GuideOK=1 BtnToggle3_1=1 ClueItem=1 BtnToggle3_2=1 AskButton=1)"
encipher "$work/data/SayChatData" "$(dictionary WatchChat_S6004=1 WatchChat_S6116=1 WatchChat_S6114=1)"
clues=$(jq -c '{Clues: .Clues, AnalyzeingClues: []}' "$here/../../../../content/gamedatas/Clues.json")
encipher "$work/data/Mission1Clues" "$clues"

start_standin "$standin" "$work/standin.log" || exit 1
cd "$work"
"$detective" --headless --data "$work/data" --services "http://$http_addr" --ntp-host "$ntp_addr" \
  --script "$here/case1_analysis.txt" >run.out 2>run.err || { cat run.out run.err >&2; fail "the run failed"; }
[ -s clue_list.png ] || fail "no screenshot"
[ -n "$keep" ] && cp clue_list.png "$keep"

saved=$(decipher data/Mission1Clues) || fail "the clue save does not decipher"
state() { jq -r --arg id "$1" --arg f "$2" '.Clues[] | select(.ID == $id) | .[$f]' <<<"$saved"; }
[ "$(state C1001 StateAnalyze)" = 1 ] || fail "the vase is not analysed in the save: $saved"
[ "$(state C1001 IsAnalyze)" = false ] || fail "the vase still runs in the save"
[ "$(state C1002 StateAsk)" = 1 ] || fail "the butler was not asked: $saved"
grep -q '"ID":"RS1002"' <(decipher data/Mission1Reasons | jq -c '.Reasons[]') ||
  fail "the butler's answer was not granted"
echo "case1_analysis: passed"

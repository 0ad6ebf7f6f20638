#!/usr/bin/env bash
# The detective room after case 1, from the saves a player has then (written
# as the case stories' runs of later cases start, with a few of case 1's own
# saves, so the replay has something to keep apart). Then: the room plays
# its beat for case 2 and starts case 2 from the map, up to its opening
# narrative; and case 1 replays from the replay window while its first
# play's saves stay byte-identical.
#   hub_after_case1.sh DETECTIVE STANDIN [SCREENSHOT_DIR]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
keep=${3:-}
source "$here/../../shell/e2e/standin.sh"
source "$here/../../missions/e2e/story_lib.sh"
work=$(mktemp -d)
trap 'stop_standin; rm -rf "$work"' EXIT
fail() { echo "hub_after_case1: $*" >&2; exit 1; }

flag() { jq -r --arg k "$2" '. as $d | ($d.keys | index($k)) as $i | if $i == null then "" else $d.values[$i] end' <<<"$1"; }
run() {
  "$detective" --headless --data "$work/data" --services "http://$http_addr" --ntp-host "$ntp_addr" \
    --script "$here/$1.txt" >"$1.out" 2>"$1.err" || { cat "$1.out" "$1.err" >&2; fail "$1 failed"; }
}

start_standin "$standin" "$work/standin.log" || exit 1
cd "$work"
game() { "$detective" --headless --services "http://$http_addr" --ntp-host "$ntp_addr" "$@"; }
write_saves_after 1 "$work/data" game
encipher_save data/Mission1 '{"keys":["AnalzeOkC1002","CC1001"],"values":["1","1"]}'
encipher_save data/Mission1Clues '{"Clues":[{"ID":"C1002","IsAnalyzeOk":true}]}'
[ "$(flag "$(decipher_setting data/Setting)" LastMission)" = 1 ] || fail "the prepared Setting does not read back"

run hub_after_case1
guide=$(decipher_setting data/Guide) || fail "the Guide file does not decipher after the beat"
[ "$(flag "$guide" M2Start)" = 1 ] || fail "the beat of case 2 did not write M2Start: $guide"
# Case 2 opens under the mission panel, on its house with the opening
# narrative playing.
sed -n '/^MissionPanel/,$p' hub_after_case1.out | grep -q '^ *NarrativePanel ' ||
  fail "case 2 was not started"
[ "$(flag "$(decipher_setting data/Setting)" LastMission)" = 1 ] || fail "starting case 2 moved the chapter"

# The first play's saves, byte for byte, before the replay.
main_saves=(Mission1 Mission1Clues Mission1Role Mission1Reasons Mission1GuessData Mission1GuessMapData
  Guide SayChatData)
sums() { for f in "${main_saves[@]}"; do [ -f "data/$f" ] && sha256sum "data/$f"; done; }
# The "Setting" record without the rewarded-video windows, which the video
# shown before a replay may open.
progress() { decipher_setting data/Setting | jq -c '[.keys, .values] | transpose
  | map(select(.[0] | test("^AdCount2?$|^AdRefenshTime2?$") | not))'; }
before=$(sums)
before_setting=$(progress)
# The room is settled now: case 2's beat does not play again.
run hub_replay_case1
after=$(sums)
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after") >&2; fail "the replay changed the first play's saves"; }
[ "$before_setting" = "$(progress)" ] || fail "the replay changed the progress in Setting: $(progress)"
[ -f data/Mission1_Back ] || fail "the replay wrote no replay record"
replay=$(decipher_setting data/Mission1_Back) || fail "the replay record does not decipher"
[ "$(flag "$replay" S6003)" = 1 ] || fail "the replay's paragraph is not in the replay record: $replay"
[ -f data/Mission1_BackClues ] || fail "the replay's clue went elsewhere"

if [ -n "$keep" ]; then
  mkdir -p "$keep" && cp hub_case2_ringing.png hub_case2_call.png hub_case2_map.png hub_replay_window.png hub_replay_case1.png "$keep"
fi
echo "hub_after_case1: passed"

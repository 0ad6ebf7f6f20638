#!/usr/bin/env bash
# Case 1 on a fresh install, played by taps from the title through the
# study, both reasoning maps and the teaching accusation into the storeroom;
# the saves must hold the stages reached and the words heard on the way.
#   case1_story.sh DETECTIVE STANDIN [SCREENSHOT_FOLDER]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$(realpath "$1")
standin=$(realpath "$2")
keep=${3:+$(realpath "$3")}
source "$here/../../shell/e2e/standin.sh"
fail() { echo "case1_story: $*" >&2; exit 1; }

begin_with_standin "$standin"
run_game run "the run failed" "$detective" "${game_args[@]}" --script "$here/case1_story.txt"
for shot in case1_street case1_study case1_storeroom; do
  [ -s "$shot.png" ] || fail "no screenshot $shot"
  [ -n "$keep" ] && cp "$shot.png" "$keep/"
done

flags=$(decipher_setting data/Mission1) || fail "the case's values do not decipher"
for key in M1_2st M1_1st F1001 CloseCaseOK_1 GetClue1103; do
  jq -e --arg k "$key" '.keys | index($k)' <<<"$flags" >/dev/null || fail "no $key in the case's values: $flags"
done
clues=$(decipher_setting data/Mission1Clues) || fail "the clue save does not decipher"
jq -e '.Clues | map(.ID) | index("1103")' <<<"$clues" >/dev/null || fail "the watch is not held: $clues"
watched=$(decipher_setting data/SayChatData) || fail "the watched paragraphs do not decipher"
for id in S6004 S6005 S6112 S6009 S6011; do
  grep -q "WatchChat_$id\"" <<<"$watched" || fail "$id was not played"
done
echo "case1_story: passed"

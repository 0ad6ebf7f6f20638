#!/usr/bin/env bash
# Case 1 on a fresh install, played by taps from the title to its close and
# back to the detective's room, once straight through and once with a
# restart in the middle; both must leave the same finished case in the saves.
#   case1_story.sh DETECTIVE STANDIN [SCREENSHOT_FOLDER]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$(realpath "$1")
standin=$(realpath "$2")
keep=${3:+$(realpath "$3")}
source "$here/../../shell/e2e/standin.sh"
fail() { echo "case1_story: $*" >&2; exit 1; }

# What the saves hold in the middle: the stages reached and the words heard
# up to Old Zhao's bedroom.
check_middle() {
  local data=$1 flags clues watched guides
  flags=$(decipher_setting "$data/Mission1") || fail "the case's values do not decipher"
  for key in M1_2st M1_1st F1001 CloseCaseOK_1 GetClue1103 GetClue1114 GetClue1127; do
    jq -e --arg k "$key" '.keys | index($k)' <<<"$flags" >/dev/null ||
      fail "no $key in the case's values: $flags"
  done
  clues=$(decipher_setting "$data/Mission1Clues") || fail "the clue save does not decipher"
  jq -e '.Clues[] | select(.ID == "1114") | select(.StateAsk == 1)' <<<"$clues" >/dev/null ||
    fail "the apron was not asked about: $clues"
  [ "$(jq '.Clues | length' <<<"$clues")" -ge 18 ] || fail "clues missing: $clues"
  watched=$(decipher_setting "$data/SayChatData") || fail "the watched paragraphs do not decipher"
  for id in S6002 S6004 S6005 S6112 S6009 S6011 S6024 S6153 S6030 S6022 S6020; do
    grep -q "WatchChat_$id\"" <<<"$watched" || fail "$id was not played"
  done
  guides=$(decipher_setting "$data/Guide") || fail "the tutorial flags do not decipher"
  grep -q '"Guide_1st"' <<<"$guides" || fail "the storeroom did not hand over: $guides"
}

# What the saves hold at the end: case 1 finished, the room reached.
check_end() {
  local data=$1 settings watched
  settings=$(decipher_setting "$data/Setting") || fail "the settings do not decipher"
  [ "$(record_value "$settings" LastMission none)" = 1 ] || fail "LastMission is not 1: $settings"
  [ "$(record_value "$settings" Mission1Finish none)" = 1 ] || fail "case 1 is not finished"
  watched=$(decipher_setting "$data/SayChatData") || fail "the watched paragraphs do not decipher"
  for id in S60140 S6040 S6026 S6023 S6044 S6045; do
    grep -q "WatchChat_$id\"" <<<"$watched" || fail "$id was not played"
  done
}

begin_with_standin "$standin"
cat "$here/case1_story.txt" "$here/case1_story_end.txt" >whole.txt
run_game run "the run failed" "$detective" "${game_args[@]}" --script whole.txt
for shot in case1_street case1_study case1_watch case1_storeroom case1_bedroom case1_receipt \
            case1_shed case1_accusation case1_closed; do
  [ -s "$shot.png" ] || fail "no screenshot $shot"
  [ -n "$keep" ] && [ "$shot" != case1_closed ] && cp "$shot.png" "$keep/"
done
check_middle data
check_end data

# The same case with a restart on the street after the bedroom.
game_args=(--headless --data "$work/data2" --services "http://$http_addr" --ntp-host "$ntp_addr")
mkdir -p second && cd second || fail "no folder for the second run"
{ cat "$here/case1_story.txt"; echo quit; } >first.txt
run_game first "the run before the restart failed" "$detective" "${game_args[@]}" --script first.txt
check_middle "$work/data2"
settings=$(decipher_setting "$work/data2/Setting") || fail "the settings do not decipher"
[ "$(record_value "$settings" LastMission 0)" = 0 ] || fail "case 1 closed before its end"
cat "$here/case1_resume.txt" "$here/case1_story_end.txt" >rest.txt
run_game rest "the run after the restart failed" "$detective" "${game_args[@]}" --script rest.txt
check_end "$work/data2"
echo "case1_story: passed"

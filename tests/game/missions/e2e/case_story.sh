#!/usr/bin/env bash
# Case N's story played by taps, from the saves a player has after case N-1
# (a fresh install for case 1) through the room's beat into the case, to its
# end and back to the detective's room: once straight through, once with a
# restart in the middle; both must leave the case finished in the saves.
# A screenshot that shows the missing-sprite colour fails the run.
#   case_story.sh N DETECTIVE STANDIN [SCREENSHOT_FOLDER]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
n=$1
detective=$(realpath "$2")
standin=$(realpath "$3")
keep=${4:+$(realpath -m "$4")}
source "$here/../../shell/e2e/standin.sh"
source "$here/story_lib.sh"
fail() { echo "case${n}_story: $*" >&2; exit 1; }
[ -f "$here/case${n}_story.txt" ] || fail "case $n has no story"
source "$here/case${n}_checks.sh"

begin_with_standin "$standin"
game() { "$detective" --headless --services "http://$http_addr" --ntp-host "$ntp_addr" "$@"; }
# Each run starts where a player of case N starts.
fresh_saves() {
  mkdir -p "$1"
  [ "$n" = 1 ] || write_saves_after "$((n - 1))" "$1" game
}

mkdir one && cd one || fail "no folder for the first run"
fresh_saves "$work/one/data"
whole_story "$n" whole.txt
run_game run "the run failed" game --data "$work/one/data" --script whole.txt
"case${n}_middle" "$work/one/data"
expect_case_end "$work/one/data" "$n"
keep_shots "$n" . "$keep"

# The same case with a restart at the end of its first part (the
# sanitizers' run of the suite plays each story once: CASE_STORY_ONCE=1).
if [ -n "${CASE_STORY_ONCE:-}" ]; then
  echo "case${n}_story: passed (played once)"
  exit 0
fi
mkdir ../two && cd ../two || fail "no folder for the second run"
fresh_saves "$work/two/data"
{ cat "$(entry_script "$n")" "$here/case${n}_story.txt"; echo quit; } >first.txt
run_game first "the run before the restart failed" game --data "$work/two/data" --script first.txt
"case${n}_middle" "$work/two/data"
settings=$(decipher_setting "$work/two/data/Setting") || fail "the settings do not decipher"
[ "$(record_value "$settings" LastMission 0)" = "$((n - 1))" ] || fail "case $n ended before its end"
{ cat "$here/enter_room.txt" "$here/case${n}_resume.txt" "$here/case${n}_story_end.txt"; echo quit; } >rest.txt
run_game rest "the run after the restart failed" game --data "$work/two/data" --script rest.txt
expect_case_end "$work/two/data" "$n"
echo "case${n}_story: passed"

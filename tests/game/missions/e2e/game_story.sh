#!/usr/bin/env bash
# The game from a fresh install through every case whose story is written,
# one program run a case (so the game restarts between every two cases),
# all on one data folder: each case ends with its chapter and its own checks.
#   game_story.sh DETECTIVE STANDIN
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$(realpath "$1")
standin=$(realpath "$2")
source "$here/../../shell/e2e/standin.sh"
source "$here/story_lib.sh"
fail() { echo "game_story: $*" >&2; exit 1; }

begin_with_standin "$standin"
cases=$(story_cases)
[ -n "$cases" ] || fail "no case has a story"
expected=1
for n in $cases; do
  # The stories are legs of one game: a gap would leave the next one stranded.
  [ "$n" = "$expected" ] || fail "case $expected has no story, so case $n cannot be reached"
  expected=$((n + 1))
  source "$here/case${n}_checks.sh"
  mkdir "case$n" && cd "case$n" || fail "no folder for case $n"
  whole_story "$n" story.txt
  run_game run "case $n failed" "$detective" "${game_args[@]}" --script story.txt
  cd ..
  expect_case_end "$work/data" "$n"
  echo "game_story: case $n finished"
done
echo "game_story: passed"

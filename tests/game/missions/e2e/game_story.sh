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
cases=$(story_chain)
[ -n "$cases" ] || fail "case 1 has no story"
# A case whose story is written beyond a gap cannot be reached yet.
for n in $(story_cases); do
  grep -qx "$n" <<<"$cases" || echo "game_story: case $n is not reached: a case before it has no story"
done
for n in $cases; do
  source "$here/case${n}_checks.sh"
  mkdir "case$n" && cd "case$n" || fail "no folder for case $n"
  whole_story "$n" story.txt
  run_game run "case $n failed" "$detective" "${game_args[@]}" --script story.txt
  cd ..
  expect_case_end "$work/data" "$n"
  echo "game_story: case $n finished"
done
echo "game_story: passed"

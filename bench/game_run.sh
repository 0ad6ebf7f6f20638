#!/usr/bin/env bash
# The game played headless from a fresh install through every case whose
# story is written, in one process, against the stand-in services: the wall
# time and peak memory of each case and of the whole run. Fails when a case
# takes over 15 s, the whole game over 90 s (15 s a case while fewer are
# written), or the memory peaks over 120 MB: a finished case's bundles are
# unloaded, so the peak must not grow with the cases played.
#   bench/game_run.sh [BUILD_DIR]          (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/headless_run.sh
source tests/game/missions/e2e/story_lib.sh
goal_case_seconds=15
goal_mb=120
cases=($(story_chain))
goal_total_seconds=$(( ${#cases[@]} >= 10 ? 90 : goal_case_seconds * ${#cases[@]} ))

script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
  cat "$story_dir/enter_fresh.txt"
  for n in "${cases[@]}"; do
    cat "$story_dir/case${n}_story.txt" "$story_dir/case${n}_story_end.txt"
    echo "mark case $n"
  done
  echo quit
} >"$script"
measure_headless_run "${1:-build}" "$script"

over=0
# Each mark starts the peak afresh, so the run's own peak is only that of its
# end: the whole game's is the largest of the cases'.
run_peak_kb=$peak_kb
while read -r n seconds kb; do
  [ "$kb" -gt "$run_peak_kb" ] && run_peak_kb=$kb
  mb=$(awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }')
  echo "game run: case $n: $seconds s, peak $mb MB"
  awk -v t="$seconds" -v g="$goal_case_seconds" 'BEGIN { exit !(t > g) }' &&
    { echo "game run: case $n is over its time goal ($goal_case_seconds s)" >&2; over=1; }
  awk -v m="$mb" -v g="$goal_mb" 'BEGIN { exit !(m > g) }' &&
    { echo "game run: case $n is over the memory goal ($goal_mb MB)" >&2; over=1; }
done < <(sed -n 's/^mark case \([0-9]*\): frame [0-9]*, \([0-9.]*\) s, peak \([0-9]*\) KB$/\1 \2 \3/p' <<<"$run_output")
peak_mb=$(awk -v kb="$run_peak_kb" 'BEGIN { printf "%.1f", kb / 1024 }')
echo "game run: ${#cases[@]} cases: wall time $wall_seconds s (goal at most $goal_total_seconds s)"
echo "game run: ${#cases[@]} cases: peak memory $peak_mb MB (goal at most $goal_mb MB)"
awk -v t="$wall_seconds" -v g="$goal_total_seconds" 'BEGIN { exit !(t > g) }' &&
  { echo "game run: over its time goal" >&2; over=1; }
awk -v m="$peak_mb" -v g="$goal_mb" 'BEGIN { exit !(m > g) }' &&
  { echo "game run: over its memory goal" >&2; over=1; }
exit "$over"

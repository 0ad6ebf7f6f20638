#!/usr/bin/env bash
# Wall time and peak memory of case 1's story played headless with
# the stand-in services; fails when either is over its goal.
#   bench/case1_run.sh [BUILD_DIR]          (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/headless_run.sh
goal_seconds=15
goal_mb=100
# The story as its end-to-end test plays it: the first half, then the rest.
story=(tests/game/missions/e2e/case1_story.txt tests/game/missions/e2e/case1_story_end.txt)
measure_headless_run "${1:-build}" "${story[@]}"
peak_mb=$(awk -v kb="$peak_kb" 'BEGIN { printf "%.1f", kb / 1024 }')
echo "case 1 run: wall time $wall_seconds s (goal at most $goal_seconds s)"
echo "case 1 run: peak memory $peak_mb MB (goal at most $goal_mb MB)"
over=0
awk -v t="$wall_seconds" -v g="$goal_seconds" 'BEGIN { exit !(t > g) }' && { echo "case 1 run: over its time goal" >&2; over=1; }
awk -v m="$peak_mb" -v g="$goal_mb" 'BEGIN { exit !(m > g) }' && { echo "case 1 run: over its memory goal" >&2; over=1; }
exit "$over"

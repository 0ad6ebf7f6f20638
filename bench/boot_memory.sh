#!/usr/bin/env bash
# Peak memory of a whole headless run from the program's start to the
# detective room, with the stand-in services, as /usr/bin/time -v reports it.
#   bench/boot_memory.sh [BUILD_DIR]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/headless_run.sh
measure_headless_run "${1:-build}" app/demo_script.txt
echo "$time_report"

#!/usr/bin/env bash
# Peak memory of a whole headless run from the program's start to the
# detective room, with the stand-in services, as /usr/bin/time -v reports it.
#   bench/boot_memory.sh [BUILD_DIR]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
source tests/game/shell/e2e/standin.sh
work=$(mktemp -d)
trap 'stop_standin; rm -rf "$work"' EXIT
start_standin "$build/tools/standin-services/standin-services" "$work/standin.log"
script=$(realpath app/demo_script.txt)
detective=$(realpath "$build/app/detective")
(cd "$work" && /usr/bin/time -v "$detective" --headless --data "$work/data" \
   --services "http://$http_addr" --ntp-host "$ntp_addr" --script "$script" \
   >"$work/run.out" 2>"$work/run.err") || { cat "$work/run.err" >&2; exit 1; }
grep -E "Maximum resident set size|Elapsed \(wall clock\)" "$work/run.err"

# Shared by the benchmarks of whole runs: one headless scripted run of the
# program against the stand-in services, under /usr/bin/time -v. Source it
# from the repository's root.
#   measure_headless_run BUILD_DIR SCRIPT...   (the scripts played as one)
# sets peak_kb (maximum resident set, kB), wall_seconds, time_report (the
# two lines as /usr/bin/time prints them) and run_output (what the run
# printed); fails with the run's errors shown.
source tests/game/shell/e2e/standin.sh

measure_headless_run() {
  local build=$1 script detective err h m s
  shift
  detective=$(realpath "$build/app/detective")
  work=$(mktemp -d)
  trap 'stop_standin; rm -rf "$work"' EXIT
  script=$work/script.txt
  cat "$@" >"$script"
  start_standin "$build/tools/standin-services/standin-services" "$work/standin.log" || return 1
  err=$work/run.err
  (cd "$work" && /usr/bin/time -v "$detective" --headless --data "$work/data" \
     --services "http://$http_addr" --ntp-host "$ntp_addr" --script "$script" \
     >"$work/run.out" 2>"$err") || { cat "$err" >&2; return 1; }
  run_output=$(cat "$work/run.out")
  time_report=$(grep -E "Maximum resident set size|Elapsed \(wall clock\)" "$err")
  peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$err")
  # "h:mm:ss" or "m:ss.ss"
  IFS=: read -r h m s <<<"$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$err")"
  [ -n "$s" ] || { s=$m m=$h h=0; }
  wall_seconds=$(awk -v h="$h" -v m="$m" -v s="$s" 'BEGIN { printf "%.2f", h * 3600 + m * 60 + s }')
}

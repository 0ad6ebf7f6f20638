#!/usr/bin/env bash
# --kill-at-frame N ends the run by SIGKILL right after frame N: a dump after
# frame N-1 is printed, one after frame N never is.
#   kill_at_frame.sh DETECTIVE
set -uo pipefail
detective=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '%s\n' 'frames 4' 'dump Panel/Title' 'frames 1' 'dump Panel/Title' quit >script.txt
fail() { echo "kill_at_frame: $*" >&2; exit 1; }

for case in "5 1" "4 0"; do
  read -r frame dumps <<<"$case"
  { "$detective" --headless --demo --data data --script script.txt --kill-at-frame "$frame" \
      >"out$frame" 2>"err$frame"; } 2>/dev/null
  code=$?
  [ "$code" = 137 ] || { cat "out$frame" "err$frame" >&2; fail "killed at frame $frame, the exit was $code, not SIGKILL's 137"; }
  got=$(grep -c '^Title' "out$frame")
  [ "$got" = "$dumps" ] || { cat "out$frame" >&2; fail "killed at frame $frame: $got dumps, expected $dumps"; }
done
# Past the script's end the run just passes.
"$detective" --headless --demo --data data --script script.txt --kill-at-frame 6 >out6 2>err6 ||
  fail "a kill frame past the script's end failed the run"
grep -q 'passed after 5 frames' out6 || fail "the run past its kill frame did not pass: $(cat out6)"
echo "kill_at_frame: passed"

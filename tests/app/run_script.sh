#!/usr/bin/env bash
# Runs one script through the detective program, headless, with a fresh data
# folder and working folder of its own.
#   run_script.sh DETECTIVE SCRIPT
# A script whose first line is "# fails: TEXT" must fail with TEXT in its
# error output. A line "# produces: FILE" names a file the run must write, a
# line "# args: ARGS" adds options to the program's command line.
set -uo pipefail
detective=$1
script=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected_failure=$(sed -n '1s/^# fails: //p' "$script")
produces=$(sed -n 's/^# produces: //p' "$script")
read -r -a extra_args <<<"$(sed -n 's/^# args: //p' "$script")"

cd "$work"
"$detective" --headless --data "$work/data" "${extra_args[@]}" --script "$script" >"$work/out.txt" 2>"$work/err.txt"
code=$?
cat "$work/out.txt"
cat "$work/err.txt" >&2

if [ -n "$expected_failure" ]; then
  if [ "$code" -eq 0 ]; then
    echo "expected the run to fail with: $expected_failure" >&2
    exit 1
  fi
  if ! grep -qF -- "$expected_failure" "$work/err.txt"; then
    echo "the run failed, but without: $expected_failure" >&2
    exit 1
  fi
  exit 0
fi
[ "$code" -eq 0 ] || exit "$code"
for f in $produces; do
  if [ ! -s "$work/$f" ]; then
    echo "the run did not write $f" >&2
    exit 1
  fi
done
exit 0

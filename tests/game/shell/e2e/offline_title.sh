#!/usr/bin/env bash
# The game boots with no time source answering: the start button leads to
# the first-run intro at once; then the stand-in starts on the ports the
# game was given, the trusted time arrives and the game goes on to the room.
#   offline_title.sh DETECTIVE STANDIN
set -uo pipefail
here=$(dirname "$(realpath "$0")")
detective=$1
standin=$2
source "$here/standin.sh"
work=$(mktemp -d)
game_pid=
trap 'stop_standin; [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "offline_title: $*" >&2; exit 1; }

# Two free ports: taken by a first stand-in, which is then stopped.
start_standin "$standin" "$work/probe.log" || exit 1
http_port=${http_addr##*:}
ntp_port=${ntp_addr##*:}
stop_standin

cd "$work"
"$detective" --headless --data "$work/data" --services "http://$http_addr" --ntp-host "$ntp_addr" \
  --script "$here/offline.txt" >game.out 2>game.err &
game_pid=$!
for _ in $(seq 600); do
  grep -q '^StartM1Panel ' game.out 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
grep -q '^StartM1Panel ' game.out || { cat game.out game.err >&2; fail "start did not go on to the intro"; }
start_standin "$standin" "$work/standin.log" --http-port "$http_port" --ntp-port "$ntp_port" || exit 1
wait "$game_pid"
code=$?
game_pid=
cat game.out
[ "$code" -eq 0 ] || { cat game.err >&2; fail "the game did not go on once the services answered"; }
[ -s offline.png ] || fail "no screenshot of the intro"
if [ -n "${OFFLINE_SCREENSHOT:-}" ]; then cp offline.png "$OFFLINE_SCREENSHOT"; fi
echo "offline_title: passed"

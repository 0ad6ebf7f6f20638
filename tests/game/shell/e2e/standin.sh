# Shared by the end-to-end tests: starts the loopback stand-in of the maker's
# services and reads the ports it took, and runs the game against it.
#   start_standin STANDIN LOG [ARGS...]   sets standin_pid, http_addr, ntp_addr
start_standin() {
  local program=$1 log=$2
  shift 2
  "$program" "$@" >"$log" 2>&1 &
  standin_pid=$!
  for _ in $(seq 100); do
    grep -q '^ntp ' "$log" 2>/dev/null && break
    kill -0 "$standin_pid" 2>/dev/null || break
    sleep 0.05
  done
  http_addr=$(sed -n 's/^http //p' "$log")
  ntp_addr=$(sed -n 's/^ntp //p' "$log")
  if [ -z "$http_addr" ] || [ -z "$ntp_addr" ]; then
    echo "the stand-in services did not start:" >&2
    cat "$log" >&2
    return 1
  fi
}

# The usual start of a test: a fresh folder `work`, removed at the exit with
# the stand-in stopped; the stand-in started with its log in it; `game_args`
# the options of a headless run against it with its data in "$work/data";
# and the shell in the folder.
#   begin_with_standin STANDIN
begin_with_standin() {
  work=$(mktemp -d)
  trap 'stop_standin; rm -rf "$work"' EXIT
  start_standin "$1" "$work/standin.log" || exit 1
  game_args=(--headless --data "$work/data" --services "http://$http_addr" --ntp-host "$ntp_addr")
  cd "$work" || exit 1
}

# Runs the command (the game and its options) with its output in NAME.out and
# NAME.err; when it fails, shows both and fails the test (its `fail`) with WHY.
#   run_game NAME WHY COMMAND...
run_game() {
  local name=$1 why=$2
  shift 2
  "$@" >"$name.out" 2>"$name.err" || {
    cat "$name.out" "$name.err" >&2
    fail "$why"
  }
}

stop_standin() {
  if [ -n "${standin_pid:-}" ]; then
    kill "$standin_pid" 2>/dev/null || true
    wait "$standin_pid" 2>/dev/null || true
    standin_pid=
  fi
}

# The "Setting" save as JSON: the file is a byte-order mark and the Base64 of
# AES-256-CBC; the key is the game's save passphrase padded with spaces.
decipher_setting() {
  local key iv
  key=$(printf 'trelkvun%24s' '' | xxd -p -c 64)
  iv=d3e80c7b12a94f65b0e7c219a84d36fb
  tail -c +4 "$1" | openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -a -A
}

# A save file from JSON, as the game writes them: a byte-order mark and the
# Base64 of AES-256-CBC under the save passphrase padded with spaces.
#   encipher_save FILE JSON
encipher_save() {
  local key iv
  key=$(printf 'trelkvun%24s' '' | xxd -p -c 64)
  iv=d3e80c7b12a94f65b0e7c219a84d36fb
  { printf '\xEF\xBB\xBF'; printf '%s' "$2" | openssl enc -e -aes-256-cbc -K "$key" -iv "$iv" -a -A | tr -d '\n'; } >"$1.tmp" &&
    mv "$1.tmp" "$1"
}

# A "keys"/"values" record with the pairs of the JSON object set (added or
# replaced).
#   set_pairs RECORD_JSON PAIRS_JSON
set_pairs() {
  jq -c --argjson add "$2" '
    reduce ($add | to_entries[]) as $p (.;
      (.keys | index($p.key)) as $i
      | if $i == null then .keys += [$p.key] | .values += [$p.value] else .values[$i] = $p.value end)' <<<"$1"
}

# The SDK's user record as JSON: the Base64 of AES-128-ECB under the record
# key's default.
decipher_user_record() {
  local key
  key=$(printf 'zelkorSdkRecKey1' | xxd -p -c 64)
  openssl enc -d -aes-128-ecb -K "$key" -a -A <"$1"
}

# The value under KEY of a record kept as {"keys": [...], "values": [...]}
# (the "Setting" save and the flag files); MISSING when it has none.
#   record_value JSON KEY MISSING
record_value() {
  jq -r --arg k "$2" --arg m "$3" '. as $d | ($d.keys | index($k)) as $i | if $i == null then $m else $d.values[$i] end' <<<"$1"
}

# Fails the test (its `fail`) unless the "Setting" record holds each value.
#   expect_settings JSON KEY=VALUE...
expect_settings() {
  local setting=$1 pair key want got
  shift
  for pair in "$@"; do
    key=${pair%%=*} want=${pair#*=}
    got=$(record_value "$setting" "$key" "(none)")
    [ "$got" = "$want" ] || fail "Setting $key is '$got', expected '$want'"
  done
}

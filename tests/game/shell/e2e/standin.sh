# Shared by the end-to-end tests: starts the loopback stand-in of the maker's
# services and reads the ports it took.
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

# The SDK's user record as JSON: the Base64 of AES-128-ECB under the record
# key's default.
decipher_user_record() {
  local key
  key=$(printf 'zelkorSdkRecKey1' | xxd -p -c 64)
  openssl enc -d -aes-128-ecb -K "$key" -a -A <"$1"
}

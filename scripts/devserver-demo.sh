#!/usr/bin/env bash
# Starts the local server on free loopback ports over a temporary data folder, waits for its key, and prints
# the options that point `hall` at it. With a command after "--", runs it with those options appended; the
# server is stopped when the script ends, however it ends.
#
#   scripts/devserver-demo.sh                        # prints the options, serves until Ctrl-C
#   scripts/devserver-demo.sh --check                # prints the options and stops (a smoke test)
#   scripts/devserver-demo.sh -- build/default/app/hall --headless --script assets/scripts/demo.txt
#   scripts/devserver-demo.sh --scenario FILE -- ...   # the server answers by the scenario's rules first
#   scripts/devserver-demo.sh --lobby FILE -- ...      # the server's lobby.json is FILE
#   scripts/devserver-demo.sh --login-reward -- ...    # the day's login reward is pushed at the first login
# Without --login-reward the server pushes none, so that no reward popup stands between a script's login
# and its first click in the lobby.
#   scripts/devserver-demo.sh --seed N -- ...          # the dealers deal from the seed N
set -euo pipefail

build=build/default
check=0
scenario=()
seed=()
lobby=
reward=(--no-login-reward)
command=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --check) check=1; shift ;;
    --scenario) scenario=(--scenario "$2"); shift 2 ;;
    --lobby) lobby=$2; shift 2 ;;
    --login-reward) reward=(); shift ;;
    --seed) seed=(--seed "$2"); shift 2 ;;
    --) shift; command=("$@"); break ;;
    *) echo "usage: $0 [--build DIR] [--check] [--scenario FILE] [--lobby FILE] [--login-reward] [--seed N] [-- COMMAND...]" >&2; exit 2 ;;
  esac
done

server_bin="$build/tools/devserver/devserver"
if [[ ! -x "$server_bin" ]]; then
  echo "devserver-demo: $server_bin is not built (cmake --build --preset default --target devserver)" >&2
  exit 2
fi

data=$(mktemp -d "${TMPDIR:-/tmp}/devserver-demo.XXXXXX")
server_pid=
stop() {
  if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$data"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The game packages the build made (the slot themes and "common") are served as they are.
if [[ -d "$build/packages" ]]; then
  mkdir -p "$data/packages"
  cp "$build/packages/"* "$data/packages/"
fi

# A lobby of its own replaces the default one the server would write at its first start.
if [[ -n "$lobby" ]]; then
  cp "$lobby" "$data/lobby.json"
fi

"$server_bin" --port 0 --http-port 0 --data "$data" "${scenario[@]}" ${reward[@]+"${reward[@]}"} ${seed[@]+"${seed[@]}"} >"$data/server.log" 2>&1 &
server_pid=$!

# server.env is written after signing.pub, once both ports listen.
for _ in $(seq 1 100); do
  [[ -s "$data/signing.pub" && -s "$data/server.env" ]] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "devserver-demo: the server stopped:" >&2
    cat "$data/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ ! -s "$data/server.env" ]]; then
  echo "devserver-demo: the server did not come up within 10 s" >&2
  exit 1
fi

# Read as data, not sourced: only the three expected names, each checked.
value() { sed -n "s/^$1=//p" "$data/server.env"; }
link_port=$(value LINK_PORT)
http_port=$(value HTTP_PORT)
trust_key=$(cat "$data/signing.pub")
[[ "$link_port" =~ ^[0-9]+$ && "$http_port" =~ ^[0-9]+$ && "$trust_key" =~ ^[A-Za-z0-9+/=]+$ ]] || {
  echo "devserver-demo: unreadable $data/server.env" >&2
  exit 1
}

hall_options=(--master "127.0.0.1:$link_port" --trust-key "$trust_key" --lang-service "http://127.0.0.1:$http_port/")
echo "devserver-demo: server pid $server_pid, data in $data"
echo "devserver-demo: hall options: ${hall_options[*]}"

if [[ ${#command[@]} -gt 0 ]]; then
  status=0
  "${command[@]}" "${hall_options[@]}" || status=$?
  if [[ $status -ne 0 ]]; then
    # The server's side of a failed run, for whoever reads the test's output.
    echo "devserver-demo: the command failed ($status); the server's log ends:" >&2
    tail -n 40 "$data/server.log" >&2 || true
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "devserver-demo: the server is no longer running" >&2
    fi
  fi
  exit "$status"
fi
if [[ $check -eq 1 ]]; then
  exit 0
fi
echo "devserver-demo: serving until Ctrl-C"
wait "$server_pid"

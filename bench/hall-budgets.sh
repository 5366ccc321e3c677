#!/usr/bin/env bash
# The client's three budgets, measured on the real `hall`: start-up to the first frame of the login screen
# (headless, no language download: nothing answers at the language service), one frame of the lobby with
# an icon for every game (update and draw), and the resident memory at that lobby.
#
#   bench/hall-budgets.sh [BUILD_DIR=build/default] [RUNS=10]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/default} runs=${2:-10}
hall="$build/app/hall"
devserver="$build/tools/devserver/devserver"
export HALL_ASSET_DIR=${HALL_ASSET_DIR:-$here/../assets} SDL_AUDIODRIVER=dummy
data=$(mktemp -d "${TMPDIR:-/tmp}/hall-budgets.XXXXXX")
source "$here/../tests/e2e/lib.sh"
trap 'stop_all; rm -rf "$data"' EXIT

# Milliseconds since the epoch of a log line's clock time (today's date).
log_ms() { date -d "$(date +%F) $1" +%s%3N; }
stats() { sort -n | awk '{ v[NR] = $1; s += $1 } END {
  printf "n %d  median %.2f  mean %.2f  p90 %.2f  p99 %.2f  max %.2f\n", NR, v[int((NR + 1) / 2)], s / NR,
    v[int(NR * 0.9 + 0.5)], v[int(NR * 0.99 + 0.5)], v[NR] }'; }

echo "== start-up to the login screen, $runs runs (ms)"
: >"$data/startup"
for i in $(seq 1 "$runs"); do
  rm -rf "$data/client"
  mkdir -p "$data/client"
  printf '%s\n' '{"NgonNgu": 1, "QuocGia": 1}' >"$data/client/settings.json"
  start=$(date +%s%3N)
  "$hall" --headless --verbose --data-dir "$data/client" --script "$here/scripts/startup-login.txt" \
    --master 127.0.0.1:9 --lang-service http://127.0.0.1:9/ >"$data/startup.log" 2>&1
  end=$(date +%s%3N)
  loaded=$(grep -m1 "scene 'Scene_Login' loaded" "$data/startup.log" | cut -d' ' -f1)
  echo "$(($(log_ms "$loaded") - start)) $((end - start))" >>"$data/startup"
done
echo -n "to the login scene loaded: "; cut -d' ' -f1 "$data/startup" | stats
echo -n "the whole run (to the button shown, then quit): "; cut -d' ' -f2 "$data/startup" | stats

echo "== the lobby of every game"
mkdir -p "$data/server"
start_server 0 0
stop_all
pids=()
# Every game id of the client, each with the tables of the first game of the default lobby.
jq '.games = [range(1; 49) as $i | .games[0] + {gameId: $i, icon: ($i % 3)}]' "$data/server/lobby.json" \
  >"$data/lobby.json"
mv "$data/lobby.json" "$data/server/lobby.json"
start_server 0 0
server_options
rm -rf "$data/client"
mkdir -p "$data/client"
printf '%s\n' '{"NgonNgu": 1, "QuocGia": 1, "login.fixed_sums": "true"}' >"$data/client/settings.json"
"$hall" --headless --data-dir "$data/client" --shots "$data/shots" --frame-times "$data/frames" \
  --script "$here/scripts/lobby-frames.txt" "${options[@]}" >"$data/lobby.log" 2>&1 &
hall_pid=$!
pids+=("$hall_pid")
for _ in $(seq 1 600); do
  [[ -s "$data/shots/lobby.png" ]] && break
  sleep 0.1
done
sleep 2
echo "icons: $(grep -c "" <<<"$(jq '.games[]' -c "$data/server/lobby.json")") games listed"
grep -E "^(VmRSS|VmHWM)" "/proc/$hall_pid/status"
wait "$hall_pid" || fail "hall ended with $?"
# The last 5 s of the lobby, at 60 frames a second: what a player idling at the lobby costs.
echo -n "one lobby frame, update and draw (ms): "
grep "^Scene_MainGame" "$data/frames" | tail -300 | awk -F'\t' '{ print $2 / 1000 }' | stats

#!/usr/bin/env bash
# Faults of the link end to end: `hall` headless runs a script against the local server or the hostile
# peer, while this script breaks the server at the moment the case needs. Each run has its own data
# folders and free ports. After the run: `hall` ended by its script (no crash, no hang), the stored
# settings it started with are all still there, and so is the pending purchase left in its credential
# store (no server here acknowledges one).
#
#   run-fault.sh CASE BUILD_DIR SCRIPT DATA_DIR CREDTOOL
#
# CASE: server-killed (SIGKILL at the lobby), server-back (SIGKILL, then a new server on the same port
# before the third attempt; it must be asked to resume the session once), long-pause (the server stays;
# it must be asked to resume once after the pause), or hostile-MODE (the master is `linkhostile MODE`).
set -euo pipefail
case_name=$1 build=$2 script=$3 data=$4 credtool=$5
hall="$build/app/hall"
devserver="$build/tools/devserver/devserver"
hostile="$build/tools/linkhostile/linkhostile"

rm -rf "$data"
mkdir -p "$data/client"
settings='{"NgonNgu": 1, "QuocGia": 1, "login.fixed_sums": "true", "Nhacnen": "false", "e2e.kept": "yes"}'
kept=(NgonNgu QuocGia login.fixed_sums Nhacnen e2e.kept)
if [[ $case_name == hostile-* ]]; then
  # No answer of a broken master may replace the client configuration of an earlier run.
  settings=$(jq -c '. + {"VersionConfigMoi": "cfg-e2e", "ClientConfigMoi": "{\"Slogan\": \"kept\"}"}' <<<"$settings")
  kept+=(VersionConfigMoi ClientConfigMoi)
fi
printf '%s\n' "$settings" >"$data/client/settings.json"
# A store purchase charged in an earlier run and not yet acknowledged by the server.
purchase='{"ThanhToanIAP":true,"StringIAP":"receipt-e2e","TenItemIAP":"gold_1","IDThanhToan":7,"Purchared_Type":0}'
"$credtool" "$data/client" set PendingPurchase "$purchase"

source "$(dirname "$0")/lib.sh"

# Waits for the picture the script takes at the moment of the fault.
await_shot() {
  for _ in $(seq 1 600); do
    [[ -s "$data/shots/$1.png" ]] && return 0
    kill -0 "$hall_pid" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "the script did not reach '$1' within 60 s"
}

# Asks to resume the session: the server logs it as the request of a client not logged in yet.
reconnects() { grep -c "asks KetNoiLai" "$data/server.log" || true; }

case "$case_name" in
  hostile-*)
    "$hostile" "${case_name#hostile-}" >"$data/hostile.out" 2>"$data/hostile.log" &
    pids+=($!)
    for _ in $(seq 1 50); do
      [[ $(wc -l <"$data/hostile.out") -ge 2 ]] && break
      sleep 0.1
    done
    port=$(sed -n 1p "$data/hostile.out")
    key=$(sed -n 2p "$data/hostile.out")
    [[ "$port" =~ ^[0-9]+$ ]] || fail "linkhostile printed no port"
    # Nothing listens on the discard port: the language stays the built-in one.
    options=(--master "127.0.0.1:$port" --trust-key "$key" --lang-service http://127.0.0.1:9/)
    ;;
  server-killed | server-back | long-pause)
    start_server 0 0
    link_port=$(env_value LINK_PORT)
    http_port=$(env_value HTTP_PORT)
    server_options
    ;;
  *) fail "unknown case '$case_name'" ;;
esac

"$hall" --headless --data-dir "$data/client" --shots "$data/shots" --script "$script" "${options[@]}" \
  >"$data/hall.log" 2>&1 &
hall_pid=$!
pids+=("$hall_pid")

case "$case_name" in
  server-killed)
    await_shot lobby
    kill -KILL "$server_pid"
    ;;
  server-back)
    await_shot lobby
    kill -KILL "$server_pid"
    wait "$server_pid" 2>/dev/null || true
    : >"$data/server.log"
    # The attempts come about 3 s apart from the loss on (the first one sooner when the loss is seen late):
    # the new server is up before the last of the three, however slow a build starts it.
    sleep 4
    start_server "$link_port" "$http_port"
    ;;
esac

status=0
wait "$hall_pid" || status=$?
cat "$data/hall.log"
[[ $status -eq 0 ]] || fail "hall ended with $status"

case "$case_name" in
  server-back | long-pause)
    n=$(reconnects)
    [[ "$n" -eq 1 ]] || fail "the server was asked to resume the session $n times, not once"
    ;;
esac

# Every setting the run started with is still stored, with its value.
for key in "${kept[@]}"; do
  want=$(jq -c --arg k "$key" '.[$k]' <<<"$settings")
  have=$(jq -c --arg k "$key" '.[$k]' "$data/client/settings.json")
  [[ "$want" == "$have" ]] || fail "the stored setting $key is $have, not $want"
done
# The record of the earlier version has joined the queue of purchases, whole.
stored=$("$credtool" "$data/client" get PurchaseQueue) || fail "the pending purchase is gone"
[[ $(jq -cS '.[0]' <<<"$stored") == $(jq -cS . <<<"$purchase") ]] || fail "the pending purchase is now $stored"
echo "run-fault: $case_name passed"

#!/usr/bin/env bash
# A store purchase end to end: `hall` headless buys through the store stand-in against the local server,
# then the purchase must be credited and settled: the queue of purchases empty, the store's purchase
# consumed. Used by ctest through scripts/devserver-demo.sh, which appends the server options.
#   run-store.sh HALL CREDTOOL SCRIPT DATA_DIR SETTINGS_JSON [hall options...]
set -euo pipefail
hall=$1 credtool=$2 script=$3 data=$4 settings=$5
shift 5
rm -rf "$data"
mkdir -p "$data"
printf '%s\n' "$settings" >"$data/settings.json"
"$hall" --headless --data-dir "$data" --shots "$data/shots" --script "$script" "$@"
fail() {
  echo "run-store: $*" >&2
  exit 1
}
queue=$("$credtool" "$data" get PurchaseQueue) || fail "no purchase was ever queued"
[[ $(jq -c . <<<"$queue") == "[]" ]] || fail "purchases still wait: $queue"
[[ -f "$data/store_purchases.json" ]] || fail "the store never kept the purchase"
[[ $(jq -c . "$data/store_purchases.json") == "[]" ]] || fail "the store still holds $(cat "$data/store_purchases.json")"
echo "run-store: the purchase was credited and consumed"

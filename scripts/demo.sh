#!/usr/bin/env bash
# Runs the client headless through its sample scripts and keeps their screenshots: the demo scene (a click
# changes a message) and the login scene's quit question; then, against the local server (started on free
# loopback ports and stopped when each run ends), a first start as a player meets it, where the connection
# screen fetches the language table from the server's language service and the language toggles choose a
# language, and a guest login into the lobby, where a click on Poker's icon opens its table list.
set -euo pipefail
build=${1:-build/default}
shots=build/demo-shots
data=build/demo-data
rm -rf "$data"
mkdir -p "$shots" "$data"
"$build/app/hall" --headless --fast --data-dir "$data" --scene Scene_Demo --script assets/scripts/demo.txt --shots "$shots"
"$build/app/hall" --headless --fast --data-dir "$data" --script assets/scripts/shell.txt --shots "$shots"

# The first start of a player: nothing stored yet.
first=build/demo-first-data
rm -rf "$first"
bash scripts/devserver-demo.sh --build "$build" -- \
  "$build/app/hall" --headless --fast --data-dir "$first" --script assets/scripts/startup.txt --shots "$shots"
# The connection screen keeps the table it downloaded in the folder named by the MD5 of the version "1.2".
tables=("$first"/56765472680401499c79732468ba4340/*)
if [[ ! -e "${tables[0]}" ]]; then
  echo "demo: the language table was not fetched from the local server" >&2
  exit 1
fi
echo "language table fetched from the local server: ${tables[*]}"

# A guest login into the lobby; the fixed sums let the script answer the guest question.
guest_data=build/demo-guest-data
rm -rf "$guest_data"
mkdir -p "$guest_data"
echo '{"NgonNgu": 1, "QuocGia": 1, "login.fixed_sums": "true"}' >"$guest_data/settings.json"
bash scripts/devserver-demo.sh --build "$build" -- \
  "$build/app/hall" --headless --data-dir "$guest_data" --script assets/scripts/login-guest.txt --shots "$shots"
echo "screenshots in $shots:"
ls "$shots"

#!/usr/bin/env bash
# Runs the client headless on simulated time through its sample scripts and keeps their screenshots:
# the demo scene (a click changes a message), then a start as a player meets it: the connection screen,
# which falls back to the built-in texts since no language service is set, the login scene's quit
# question, and its language toggles; then the local server is started and the client logs in to it as
# a guest (the server stops when that run ends).
set -euo pipefail
build=${1:-build/default}
shots=build/demo-shots
data=build/demo-data
mkdir -p "$shots" "$data"
"$build/app/hall" --headless --fast --data-dir "$data" --scene Scene_Demo --script assets/scripts/demo.txt --shots "$shots"
"$build/app/hall" --headless --fast --data-dir "$data" --script assets/scripts/shell.txt --shots "$shots"
# the first start of a player: nothing stored yet
rm -rf "$data-first"
"$build/app/hall" --headless --fast --data-dir "$data-first" --script assets/scripts/startup.txt --shots "$shots"
guest_data=build/demo-guest-data
rm -rf "$guest_data"
mkdir -p "$guest_data"
echo '{"NgonNgu": 1, "QuocGia": 1, "login.fixed_sums": "true"}' >"$guest_data/settings.json"
bash scripts/devserver-demo.sh --build "$build" -- \
  "$build/app/hall" --headless --data-dir "$guest_data" --script assets/scripts/login-guest.txt --shots "$shots"
echo "screenshots in $shots:"
ls "$shots"

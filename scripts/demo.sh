#!/usr/bin/env bash
# Runs the client headless on simulated time through its sample scripts and keeps their screenshots:
# the demo scene (a click changes a message), then a start as a player meets it: the connection screen,
# which falls back to the built-in texts since no language service is set, the login scene's quit
# question, and its language toggles.
set -euo pipefail
build=${1:-build/default}
shots=build/demo-shots
data=build/demo-data
mkdir -p "$shots" "$data"
"$build/app/hall" --headless --fast --data-dir "$data" --scene Scene_Demo --script assets/scripts/demo.txt --shots "$shots"
"$build/app/hall" --headless --fast --data-dir "$data" --script assets/scripts/shell.txt --shots "$shots"
"$build/app/hall" --headless --fast --data-dir "$data" --script assets/scripts/startup.txt --shots "$shots"
echo "screenshots in $shots:"
ls "$shots"

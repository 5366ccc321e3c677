#!/usr/bin/env bash
# Runs the client headless on simulated time through its sample scripts and keeps their screenshots:
# the demo scene (a click changes a message), the login scene's quit question, then a start as a player
# meets it against the local server: the connection screen fetches the language table from the server's
# language service, and the login scene's language toggles choose a language.
set -euo pipefail
build=${1:-build/default}
shots=build/demo-shots
data=build/demo-data
rm -rf "$data"
mkdir -p "$shots" "$data"
hall=("$build/app/hall" --headless --fast --data-dir "$data")
"${hall[@]}" --scene Scene_Demo --script assets/scripts/demo.txt --shots "$shots"
"${hall[@]}" --script assets/scripts/shell.txt --shots "$shots"
# The local server plays the master, game and language services; it stops when the run ends.
bash scripts/devserver-demo.sh --build "$build" -- "${hall[@]}" --script assets/scripts/startup.txt --shots "$shots"
# The connection screen keeps the table it downloaded in the folder named by the MD5 of the version "1.2".
tables=("$data"/56765472680401499c79732468ba4340/*)
if [[ ! -e "${tables[0]}" ]]; then
  echo "demo: the language table was not fetched from the local server" >&2
  exit 1
fi
echo "language table fetched from the local server: ${tables[*]}"
echo "screenshots in $shots:"
ls "$shots"

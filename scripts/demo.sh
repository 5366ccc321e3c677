#!/usr/bin/env bash
# Runs the sample script against the demo scene headless, on simulated time, and keeps its screenshots.
set -euo pipefail
build=${1:-build/default}
shots=build/demo-shots
mkdir -p "$shots"
"$build/app/hall" --headless --fast --scene Scene_Demo --script assets/scripts/demo.txt --shots "$shots"
echo "screenshots in $shots:"
ls "$shots"

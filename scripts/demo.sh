#!/usr/bin/env bash
# Runs the client against the local server: starts the server when it is built, then the client headless.
set -euo pipefail
build=${1:-build/default}
"$build/app/hall" --headless --frames 120

#!/usr/bin/env bash
# Login roads end to end: `hall` headless runs each script in turn against the local server, over one
# fresh data folder whose stored settings start as the JSON given. Used by ctest through
# scripts/devserver-demo.sh, which appends the options that point `hall` at the server.
#   run-login.sh HALL SCRIPT[,SCRIPT...] DATA_DIR SETTINGS_JSON [hall options...]
set -euo pipefail
hall=$1 scripts=$2 data=$3 settings=$4
shift 4
rm -rf "$data"
mkdir -p "$data"
printf '%s\n' "$settings" >"$data/settings.json"
IFS=, read -ra list <<<"$scripts"
for script in "${list[@]}"; do
  echo "run-login: $script"
  "$hall" --headless --data-dir "$data" --shots "$data/shots" --script "$script" "$@"
done
# The remembered password lives sealed in the credential store, never in the stored settings.
if grep -q secret12 "$data/settings.json"; then
  echo "run-login: the password is in the stored settings" >&2
  exit 1
fi

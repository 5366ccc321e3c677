#!/usr/bin/env bash
# The language switched in the settings while a table is open: run-login.sh's run of the script, its output
# kept, then every dumped label checked against the localization table.
#   run-language.sh RUN_LOGIN HALL SCRIPT DATA_DIR SETTINGS_JSON TABLE_CSV [hall options...]
set -euo pipefail
run_login=$1 hall=$2 script=$3 data=$4 settings=$5 table=$6
shift 6
out="$data.out"
bash "$run_login" "$hall" "$script" "$data" "$settings" "$@" | tee "$out"
/usr/bin/python3 "$(dirname "$0")/language-check.py" "$out" "$table"

#!/usr/bin/env bash
# A game's room end to end: run-login.sh over the given script, then the sort as a player sees it. The
# script prints `where` for the top row before sorting, after the ascending and after the descending sort
# by stake, and checks the table each shows; the rows are filled again in the new order, so the top row
# must stay put.
#   run-board.sh RUN_LOGIN HALL SCRIPT DATA_DIR SETTINGS_JSON [hall options...]
set -euo pipefail
run_login=$1
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT
bash "$run_login" "$@" | tee "$out"
mapfile -t ys < <(awk -F'\t' '$1 == "where" { print $4 }' "$out")
[[ ${#ys[@]} -eq 3 ]] || { echo "run-board: expected 3 where lines, got ${#ys[@]}" >&2; exit 1; }
awk -v a="${ys[0]}" -v b="${ys[1]}" -v c="${ys[2]}" 'BEGIN { exit !(a == b && c == b) }' || {
  echo "run-board: the first row's y was ${ys[0]}, ${ys[1]} ascending, ${ys[2]} descending" >&2
  exit 1
}

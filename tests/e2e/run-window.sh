#!/usr/bin/env bash
# The window as a player meets it: `hall` in a real window of a virtual X display, logged in as a guest by
# the X server's own mouse clicks and key presses (xdotool), against the local server. The lobby it
# reaches is checked twice: by the client's own picture and by a dump of the window from the X server,
# which must agree (shotcompare's limits). Skips (exit 77) when Xvfb, xdotool or xwd are missing.
#
#   run-window.sh BUILD_DIR SCRIPT DATA_DIR SHOTCOMPARE
set -euo pipefail
build=$1 script=$2 data=$3 shotcompare=$4
hall="$build/app/hall"
devserver="$build/tools/devserver/devserver"

missing=()
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "run-window: skipped: ${missing[*]} not installed (Debian: apt-get install xvfb xdotool x11-apps)"
  exit 77
fi

rm -rf "$data"
mkdir -p "$data/client"
printf '%s\n' '{"NgonNgu": 1, "QuocGia": 1, "login.fixed_sums": "true"}' >"$data/client/settings.json"
source "$(dirname "$0")/lib.sh"

# A display number of its own: Xvfb picks a free one and writes it to the descriptor given.
exec 3>"$data/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$data/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 1 100); do
  [[ -s "$data/display" ]] && break
  sleep 0.1
done
[[ -s "$data/display" ]] || fail "Xvfb did not start: $(cat "$data/xvfb.log")"
export DISPLAY=":$(head -1 "$data/display")"

start_server 0 0
server_options
# Under the address sanitizer: the X11 video driver's libraries (dbus, the GL driver, unloaded by the time
# of the check, so unnamed) leak at exit; the headless tests keep the leak check on the client's own code.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$hall" --size 1280x720 --data-dir "$data/client" --shots "$data/shots" --script "$script" "${options[@]}" \
  >"$data/hall.log" 2>&1 &
hall_pid=$!
pids+=("$hall_pid")

window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^Hall$' 2>/dev/null | head -1 || true)
  [[ -n "$window" ]] && break
  kill -0 "$hall_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$window" ]] || { cat "$data/hall.log"; fail "no window named Hall appeared"; }

# Where the script says a node is, in the window's pixels: the window is the 1280 x 720 design canvas,
# origin at its middle, y up.
where() {
  local line
  for _ in $(seq 1 400); do
    line=$(grep -P "^where\t\Q$1\E\t" "$data/hall.log" | tail -1 || true)
    [[ -n "$line" ]] && break
    kill -0 "$hall_pid" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n "$line" ]] || { cat "$data/hall.log"; fail "the script never said where $1 is"; }
  awk -F'\t' '{ printf "%d %d\n", $3 + 640, 360 - $4 }' <<<"$line"
}
click() {
  # shellcheck disable=SC2046
  xdotool mousemove --window "$window" $(where "$1") click 1
}

click "UI Root Login/Home/btnGuest"
click "UI Root Login/XacThucGuest/inputXacThuc"
xdotool type --window "$window" --delay 50 "5"
click "UI Root Login/XacThucGuest/btnOk"

for _ in $(seq 1 600); do
  [[ -s "$data/shots/lobby.png" ]] && break
  kill -0 "$hall_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -s "$data/shots/lobby.png" ]] || { cat "$data/hall.log"; fail "the lobby was not reached"; }
xwd -id "$window" -silent >"$data/display-lobby.xwd"

status=0
wait "$hall_pid" || status=$?
cat "$data/hall.log"
[[ $status -eq 0 ]] || fail "hall ended with $status"
"$shotcompare" "$data/shots/lobby.png" "$data/display-lobby.xwd"
echo "run-window: passed"

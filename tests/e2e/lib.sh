# Shared by the end-to-end runners (sourced): the local server over "$data/server", logging every request
# to "$data/server.log", and the processes to stop when the runner ends. The runner sets `data` and
# `devserver`.
pids=()
stop_all() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_all EXIT
trap 'exit 130' INT TERM

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

server_pid=
# Starts the local server on the given ports (0: free ones) and waits until both listen.
start_server() {
  mkdir -p "$data/server"
  rm -f "$data/server/server.env"
  "$devserver" --port "$1" --http-port "$2" --data "$data/server" --verbose >>"$data/server.log" 2>&1 &
  server_pid=$!
  pids+=("$server_pid")
  for _ in $(seq 1 100); do
    [[ -s "$data/server/server.env" ]] && return 0
    kill -0 "$server_pid" 2>/dev/null || { cat "$data/server.log" >&2; fail "the server stopped"; }
    sleep 0.1
  done
  fail "the server did not come up within 10 s"
}
env_value() { sed -n "s/^$1=//p" "$data/server/server.env"; }
# The options that point `hall` at the running server.
server_options() {
  options=(--master "127.0.0.1:$(env_value LINK_PORT)" --trust-key "$(cat "$data/server/signing.pub")"
    --lang-service "http://127.0.0.1:$(env_value HTTP_PORT)/")
}

#!/usr/bin/env bash
# The exit codes of `hall` for its command line: any bad one is 2 before anything runs, the help is 0;
# and `--verbose` adds the developer's log lines that bench/hall-budgets.sh times start-up by.
# Usage: run-command-line.sh HALL
set -u
hall=$1
failures=0
expect() {
    local want=$1
    shift
    "$hall" "$@" >/dev/null 2>&1
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "hall $*: exit $got, want $want"
        failures=$((failures + 1))
    fi
}
expect 2 --bogus
expect 2 --headless stray-word
expect 2 --quit-after soon
expect 2 --size 12
expect 2 --script
expect 2 --lang-service ftp://127.0.0.1/
expect 0 --help

data=$(mktemp -d "${TMPDIR:-/tmp}/hall-cli.XXXXXX")
trap 'rm -rf "$data"' EXIT
loaded_line() {
    # Nothing answers at these addresses: the run stays on the start-up screen and quits.
    "$hall" --headless --quit-after 0.5 --data-dir "$data" --master 127.0.0.1:9 \
        --lang-service http://127.0.0.1:9/ "$@" 2>&1 | grep -c "scene 'Scene_Start' loaded"
}
if [ "$(loaded_line --verbose)" -ne 1 ]; then
    echo "hall --verbose: no line for the start-up scene loaded"
    failures=$((failures + 1))
fi
if [ "$(loaded_line)" -ne 0 ]; then
    echo "hall without --verbose: the developer's lines are written"
    failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then exit 1; fi
echo "command line: every bad one exits 2, --verbose writes the developer's lines"

#!/usr/bin/env bash
# The exit codes of `hall` for its command line: any bad one is 2 before anything runs, the help is 0.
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
if [ "$failures" -ne 0 ]; then exit 1; fi
echo "command line: every bad one exits 2"

#!/usr/bin/env bash
# `make test`: builds each preset and runs its tests, the next preset's build beside the tests of the one
# before it.
#
#   make-test.sh JOBS E2E_JOBS SANITIZER_E2E_JOBS PRESET...
#
# The end-to-end tests mostly wait on the server's rounds, and are what is hurt when the machine is busy:
# a script waits for a door's light that a starved client has not drawn yet. So they run at the normal
# priority and everything else beside them (the unit tests, the next preset's build) at a lower one,
# which takes only the cores they leave idle. Each part writes its log under build/logs/, printed whole
# when the part ends (so that two parts never mix their lines); the exit status is a failure if any
# build or test failed.
set -uo pipefail
jobs=$1 e2e_jobs=$2 sanitizer_e2e_jobs=$3
shift 3
presets=("$@")
logs=build/logs
mkdir -p "$logs"
status=0

build() {
    local preset=$1 niceness=$2
    cmake --preset "$preset" >/dev/null && nice -n "$niceness" cmake --build --preset "$preset" -j "$jobs"
}

# The unit tests (niced) and the end-to-end tests of one preset at once; both logs printed after.
run_tests() {
    local preset=$1 e2e=$e2e_jobs
    case $preset in asan | tsan) e2e=$sanitizer_e2e_jobs ;; esac
    # The tests' lists are written when ctest first reads them after a build (each program lists its
    # tests): read them once here, so that the two runs below do not write the same files at once.
    if ! ctest --preset "$preset" -N >"$logs/$preset-list.log" 2>&1; then
        cat "$logs/$preset-list.log"
        return 1
    fi
    nice -n 10 ctest --preset "$preset" -j "$jobs" -LE e2e >"$logs/$preset-tests.log" 2>&1 &
    local unit=$!
    ctest --preset "$preset" -j "$e2e" -L e2e >"$logs/$preset-e2e.log" 2>&1
    local e2e_status=$?
    wait "$unit"
    local unit_status=$?
    echo "== $preset tests"
    cat "$logs/$preset-tests.log"
    echo "== $preset end-to-end tests"
    cat "$logs/$preset-e2e.log"
    [ "$unit_status" -eq 0 ] && [ "$e2e_status" -eq 0 ]
}

echo "== ${presets[0]} build"
if ! build "${presets[0]}" 0; then
    exit 1
fi
for ((i = 0; i < ${#presets[@]}; i++)); do
    preset=${presets[i]}
    next=${presets[i + 1]:-}
    builder=""
    if [ -n "$next" ]; then
        echo "== $next build, beside the $preset tests (log: $logs/$next-build.log)"
        build "$next" 10 >"$logs/$next-build.log" 2>&1 &
        builder=$!
    fi
    echo "== $preset tests and end-to-end tests (logs: $logs/$preset-tests.log, $logs/$preset-e2e.log)"
    run_tests "$preset" || status=1
    if [ -n "$builder" ]; then
        if ! wait "$builder"; then
            echo "== $next build failed"
            tail -n 60 "$logs/$next-build.log"
            exit 1
        fi
        echo "== $next build"
        tail -n 3 "$logs/$next-build.log"
    fi
done
exit $status

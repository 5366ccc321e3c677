#!/usr/bin/env bash
# `make test`: builds each preset and runs its tests, the presets' builds one after the other and every
# test run as soon as what it needs is built.
#
#   make-test.sh JOBS E2E_JOBS SANITIZER_E2E_JOBS PRESET...
#
# Each preset builds what its end-to-end tests need first (the client, the local server and their
# tools), starts those tests, then builds the rest; once its build is done the next preset's build
# starts, beside this preset's unit tests. The end-to-end tests mostly wait on the server's rounds, and
# are what is hurt when the machine is busy (a script waits for a door's light that a starved client has
# not drawn yet), so they run at the normal priority and the builds and unit tests at a lower one, which
# takes only the cores they leave idle. Each part writes its log under build/logs/, printed whole at the
# end (so that two parts never mix their lines); the exit status is a failure if any build or test
# failed.
set -uo pipefail
jobs=$1 e2e_jobs=$2 sanitizer_e2e_jobs=$3
shift 3
presets=("$@")
logs=build/logs
mkdir -p "$logs"
rm -f "$logs"/*.built "$logs"/*.status

# What the end-to-end suite (tests/e2e) runs: its targets are built before the rest.
e2e_targets=(hall devserver credtool shotcompare linkhostile slot_packages)

# The test preset's environment (the sanitizers' options), as KEY=VALUE words for env.
preset_env() {
    python3 - "$1" <<'EOF'
import json, sys
presets = json.load(open("CMakePresets.json"))["testPresets"]
for p in presets:
    if p["name"] == sys.argv[1]:
        for key, value in p.get("environment", {}).items():
            print(f"{key}={value}")
EOF
}

# The end-to-end suite is read from its own folder, so that its run never lists the unit-test programs
# (which may still be building, and whose lists the unit-test run writes).
run_e2e() {
    local preset=$1 e2e=$e2e_jobs timeout=300
    case $preset in asan | tsan) e2e=$sanitizer_e2e_jobs timeout=600 ;; esac
    local vars
    mapfile -t vars < <(preset_env "$preset")
    env ${vars[@]+"${vars[@]}"} ctest --test-dir "build/$preset/tests/e2e" -j "$e2e" --output-on-failure \
        --timeout "$timeout" >"$logs/$preset-e2e.log" 2>&1
}

# One preset: its build after the one before it (`after`, empty for the first), its tests as soon as
# they can run. Writes <preset>.built when its build is over (or failed), <preset>.status at the end.
pipeline() {
    local preset=$1 after=$2 failed=0
    if [ -n "$after" ]; then
        while [ ! -e "$logs/$after.built" ]; do sleep 2; done
    fi
    {
        cmake --preset "$preset" >/dev/null &&
            nice -n 10 cmake --build --preset "$preset" -j "$jobs" --target "${e2e_targets[@]}"
    } >"$logs/$preset-build.log" 2>&1
    if [ $? -ne 0 ]; then
        echo failed >"$logs/$preset.built"
        echo "build" >"$logs/$preset.status"
        return
    fi
    run_e2e "$preset" &
    local e2e=$!
    nice -n 10 cmake --build --preset "$preset" -j "$jobs" >>"$logs/$preset-build.log" 2>&1 || failed=1
    echo done >"$logs/$preset.built"
    local unit=0
    if [ $failed -eq 0 ]; then
        # The programs list their tests when ctest first reads them after a build: once, here.
        if ctest --preset "$preset" -N >"$logs/$preset-list.log" 2>&1; then
            nice -n 10 ctest --preset "$preset" -j "$jobs" -LE e2e >"$logs/$preset-tests.log" 2>&1 || unit=1
        else
            cp "$logs/$preset-list.log" "$logs/$preset-tests.log"
            unit=1
        fi
    fi
    wait "$e2e"
    local e2e_status=$?
    local what=""
    [ $failed -ne 0 ] && what="build"
    [ $unit -ne 0 ] && what="$what tests"
    [ $e2e_status -ne 0 ] && what="$what end-to-end"
    echo "${what:-ok}" >"$logs/$preset.status"
}

previous=""
pids=()
for preset in "${presets[@]}"; do
    echo "== $preset: build, tests and end-to-end tests (logs: $logs/$preset-*.log)"
    pipeline "$preset" "$previous" &
    pids+=($!)
    previous=$preset
done
wait "${pids[@]}"

status=0
for preset in "${presets[@]}"; do
    result=$(cat "$logs/$preset.status" 2>/dev/null || echo "build")
    if [[ $result == *build* ]]; then
        echo "== $preset build failed"
        tail -n 60 "$logs/$preset-build.log"
        status=1
        continue
    fi
    echo "== $preset build"
    tail -n 3 "$logs/$preset-build.log"
    echo "== $preset tests"
    cat "$logs/$preset-tests.log"
    echo "== $preset end-to-end tests"
    cat "$logs/$preset-e2e.log"
    [ "$result" = ok ] || status=1
done
exit $status

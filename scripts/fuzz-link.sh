#!/usr/bin/env bash
# Runs the link's two fuzz targets side by side: fuzz-link.sh BUILD_DIR SECONDS JOBS_EACH.
# Each target starts from its seed corpus (copied, so that the repository's seeds stay as they are) and
# writes its logs, grown corpus and any crash under BUILD_DIR/fuzz-run/<target>.
set -euo pipefail
build=$(cd "${1:-build/fuzz}" && pwd)
seconds=${2:-600}
jobs=${3:-2}
here=$(cd "$(dirname "$0")/.." && pwd)
pids=()
for target in link peer; do
  out="$build/fuzz-run/$target"
  rm -rf "$out"
  mkdir -p "$out/corpus" "$out/artifacts"
  cp "$here/fuzz/corpus/$target/"* "$out/corpus/"
  (cd "$out" && "$build/fuzz/fuzz_$target" corpus -max_len=1048576 -max_total_time="$seconds" \
      -jobs="$jobs" -workers="$jobs" -artifact_prefix=artifacts/ -print_final_stats=1 >run.log 2>&1) &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in link peer; do
  echo "== $target: $(ls "$build/fuzz-run/$target/corpus" | wc -l) corpus files," \
    "$(ls "$build/fuzz-run/$target/artifacts" | wc -l) crashes"
  grep -h "stat::number_of_executed_units\|DONE" "$build/fuzz-run/$target"/fuzz-*.log 2>/dev/null || true
done
exit $status

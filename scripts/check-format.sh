#!/usr/bin/env bash
# Fails when a tracked C++ file differs from .clang-format; prints the files to reformat.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(git ls-files '*.cpp' '*.h' | while read -r f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"
done)
if [ -n "$bad" ]; then
  echo "these files differ from .clang-format (run clang-format -i on them):"
  echo "$bad"
  exit 1
fi
echo "format: every C++ file follows .clang-format"

#!/usr/bin/env bash
# Runs the same mix of operations in Number (BM_Mix of NumberBench) and in break_infinity.js, and
# prints both figures and their ratio. Exits non-zero when Number is not at least 5 times faster.
# Usage: bench/break_infinity/run.sh [path to NumberBench]   (default: build/bench/NumberBench)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
bench="$(realpath -m "${1:-$repo/build/bench/NumberBench}")"

if [ ! -x "$bench" ]; then
  echo "no benchmark binary at $bench: build the NumberBench target first" >&2
  exit 2
fi

cd "$here"
if [ ! -d node_modules/break_infinity.js ]; then
  npm install --no-package-lock --no-audit --no-fund
fi

report="$(mktemp)"
trap 'rm -f "$report"' EXIT
"$bench" --benchmark_filter='^BM_Mix$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$report"
node mix.js "$report"

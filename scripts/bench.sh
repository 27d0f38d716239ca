#!/usr/bin/env bash
# Builds the release build and runs the benchmarks. Extra arguments go to
# Google Benchmark (for example --benchmark_filter=Frame).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target rampart_bench
exec ./build/release/bench/rampart_bench "$@"

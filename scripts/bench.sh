#!/usr/bin/env bash
# Builds the release build and runs the benchmarks. Extra arguments go to
# Google Benchmark (for example --benchmark_filter=Frame).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target rampart_bench
# The renderer's benchmarks draw in a window: without a display, a private X server
# with Mesa's software OpenGL stands in.
if [ -z "${DISPLAY:-}" ]; then
  exec env LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./build/release/bench/rampart_bench "$@"
fi
exec ./build/release/bench/rampart_bench "$@"

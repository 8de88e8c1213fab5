#!/usr/bin/env bash
# Installs what the program, the tests, the DXF interop checks and the benchmarks need, builds
# everything (program, tests, benchmarks) and runs every test.
# VANTREL_JOBS=N limits the build and the tests to N at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh tests
bash scripts/build.sh build
cd build && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure -j"${VANTREL_JOBS:-$(nproc)}"

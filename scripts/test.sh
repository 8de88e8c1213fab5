#!/usr/bin/env bash
# Installs the dependencies, builds everything (program, tests, benchmarks) and runs every test.
# VANTREL_JOBS=N limits the build and the tests to N at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${VANTREL_JOBS:-$(nproc)}"

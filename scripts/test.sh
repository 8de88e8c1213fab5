#!/usr/bin/env bash
# Installs what the program, the tests, the DXF interop checks and the benchmarks need, builds
# everything (program, tests, benchmarks) and runs every test.
# VANTREL_JOBS=N limits the build and the tests to N at a time.
# Each test program runs as two processes a job that share its tests out (GoogleTest's
# sharding): the same tests as one process each, at a fraction of the starts. One test is run
# by name with its program, e.g. build/tests/unit_tests --gtest_filter='TextBound.*'.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${VANTREL_JOBS:-$(nproc)}
bash scripts/setup.sh tests
bash scripts/build.sh build -DVANTREL_TEST_SHARDS=$(( 2 * jobs ))
cd build && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure -j"$jobs"

#!/usr/bin/env bash
# Installs the dependencies, builds and starts Vantrel (arguments are passed to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DVANTREL_BENCH=OFF
exec ./build/vantrel "$@"

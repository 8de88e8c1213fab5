#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1). Further arguments are CMake
# options; those after "--" go to the build, e.g.
#   bash scripts/build.sh build -DVANTREL_BENCH=OFF -- --target vantrel
# The build runs one compiler per core; VANTREL_JOBS=N limits it to N.
set -euo pipefail
dir=${1:-build}
shift || true
configure=()
while [[ $# -gt 0 && "$1" != "--" ]]; do configure+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" >/dev/null
cmake --build "$dir" -j"${VANTREL_JOBS:-$(nproc)}" "$@"

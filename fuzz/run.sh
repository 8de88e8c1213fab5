#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each fuzz/*_fuzz target for the given
# number of seconds (default 30). Usage: bash fuzz/run.sh [seconds]
# VANTREL_FUZZ_BUILD names the build folder (default build-fuzz); a folder configured with
# clang, -DVANTREL_SANITIZE=ON and -DVANTREL_FUZZ=ON (as CI's sanitizer build is) is reused
# as it stands, and only the fuzz targets are built in it.
# A target that finds a crash, a hang or a sanitizer report fails the run; its input is
# left in build-fuzz/artifacts/.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_FUZZ_BUILD:-$root/build-fuzz}"
jobs="$(nproc 2>/dev/null || echo 2)"

if [[ -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DVANTREL_FUZZ=ON >/dev/null
else
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVANTREL_FUZZ=ON -DVANTREL_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
for src in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

mkdir -p "$build/artifacts"
status=0
for src in "$root"/fuzz/*_fuzz.cpp; do
    name="$(basename "$src" .cpp)"
    exe="$build/fuzz/$name"
    if [[ ! -x "$exe" ]]; then
        echo "fuzz: $name was not built" >&2
        status=1
        continue
    fi
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    # Start from the hand-written fixtures and any kept regression inputs.
    seeds=()
    for d in "$root"/tests/data/*/; do seeds+=("$d"); done
    echo "fuzz: running $name for $seconds s"
    if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
        -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 "$corpus" "${seeds[@]}"; then
        echo "fuzz: $name failed" >&2
        status=1
    fi
done
exit "$status"

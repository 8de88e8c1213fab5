#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, passes every file under tests/data whole through each
# target once, then runs each fuzz/*_fuzz target for the given number of seconds (default 30).
# Usage: bash fuzz/run.sh [seconds]
# The targets run side by side, one per core (VANTREL_JOBS=N: N at a time); each still runs for
# the full number of seconds, and its output is shown when it ends.
# VANTREL_FUZZ_BUILD names the build folder (default build-fuzz); a folder configured with
# clang, -DVANTREL_SANITIZE=ON and -DVANTREL_FUZZ=ON (as CI's sanitizer build is) is reused
# as it stands, and only the fuzz targets are built in it.
# A target that fails on a fixture file, or finds a crash, a hang or a sanitizer report, fails
# the run; a found input is left in build-fuzz/artifacts/. The targets' output goes to a fresh
# folder of this run's own, shown as each target ends and removed with the run.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_FUZZ_BUILD:-$root/build-fuzz}"
jobs="${VANTREL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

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
logs=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-fuzz-logs-XXXXXX")
trap 'rm -rf "$logs"' EXIT
# Start from the hand-written fixtures and any kept regression inputs.
seeds=()
for d in "$root"/tests/data/*/; do seeds+=("$d"); done

status=0
# First every fixture file of the tests, whole (the fuzzing below cuts its inputs at 64 KiB),
# through every target once: a target whose checks do not hold for the project's own files
# fails here.
# The targets take them side by side.
mapfile -d '' fixtures < <(find "$root/tests/data" -type f -print0 | sort -z)
declare -A passing=()   # pid -> target name
for src in "$root"/fuzz/*_fuzz.cpp; do
    name="$(basename "$src" .cpp)"
    exe="$build/fuzz/$name"
    [[ -x "$exe" ]] || continue
    "$exe" -timeout=60 -rss_limit_mb=4096 "${fixtures[@]}" >"$logs/$name-fixtures.log" 2>&1 &
    passing[$!]="$name"
done
for pid in "${!passing[@]}"; do
    name="${passing[$pid]}"
    if wait "$pid"; then
        echo "fuzz: $name took all ${#fixtures[@]} fixture files whole"
    else
        tail -n 30 "$logs/$name-fixtures.log"
        echo "fuzz: $name failed on a fixture file: $(grep -o 'Running: .*' "$logs/$name-fixtures.log" | tail -n 1)" >&2
        status=1
    fi
done
declare -A running=()   # pid -> target name
finish() {
    local pid="$1" rc="$2" name="${running[$1]}"
    unset "running[$pid]"
    cat "$logs/$name.log"
    if [[ "$rc" -ne 0 ]]; then
        echo "fuzz: $name failed" >&2
        status=1
    fi
}
wait_one() {
    local pid rc=0
    wait -n -p pid "${!running[@]}" || rc=$?
    finish "$pid" "$rc"
}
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
    while [[ ${#running[@]} -ge $jobs ]]; do wait_one; done
    echo "fuzz: running $name for $seconds s"
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
        -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 "$corpus" "${seeds[@]}" \
        >"$logs/$name.log" 2>&1 &
    running[$!]="$name"
done
while [[ ${#running[@]} -gt 0 ]]; do wait_one; done
exit "$status"

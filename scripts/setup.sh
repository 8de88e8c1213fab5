#!/usr/bin/env bash
# Installs with apt-get what is missing on Debian 12 (run as root), for one of two sets:
#   bash scripts/setup.sh program   what building and running the program needs
#                                   (scripts/run.sh installs this set)
#   bash scripts/setup.sh tests     the above and what the tests, the DXF interop checks and
#                                   the benchmarks use (scripts/test.sh installs this set)
set -euo pipefail
set_name=${1:-}
program=(build-essential cmake qt6-base-dev libgl-dev)
tests=(libgtest-dev libgmock-dev locales poppler-utils xvfb xauth
       python3-ezdxf librecad libbenchmark-dev libdxflib-dev)
case "$set_name" in
  program) pkgs=("${program[@]}") ;;
  tests) pkgs=("${program[@]}" "${tests[@]}") ;;
  *)
    echo "usage: bash scripts/setup.sh program|tests" >&2
    exit 2
    ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
# The tests check that numbers read and print the same under a comma-decimal locale.
if [ "$set_name" = tests ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || true
fi

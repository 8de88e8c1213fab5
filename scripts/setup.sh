#!/usr/bin/env bash
# Installs what Vantrel needs to build and test on Debian 12 (run as root).
set -euo pipefail
pkgs=(build-essential cmake locales qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
      python3-ezdxf librecad libdxflib-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
# A comma-decimal locale, so the tests can check that numbers read and print the same
# whatever the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  dpkg -s locales >/dev/null 2>&1 || { apt-get update -qq; DEBIAN_FRONTEND=noninteractive apt-get install -y -qq locales; }
  localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || true
fi

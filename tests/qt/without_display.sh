#!/usr/bin/env bash
# Started without a display, the program prints one line that says a display is needed and
# ends with a failure code: with no display named, and with one named that cannot be opened.
# Usage: without_display.sh path/to/vantrel
set -uo pipefail
exe="$1"
status=0
check() {
    local what="$1"
    shift
    local out rc lines
    out="$("$@" "$exe" 2>&1 </dev/null)"
    rc=$?
    lines="$(printf '%s\n' "$out" | grep -c .)"
    if [[ $rc -eq 0 || $rc -ge 128 || $lines -ne 1 || "$out" != *"needs a display"* || "$out" != *"xvfb-run"* ]]; then
        echo "$what: exit code $rc, output:" >&2
        printf '%s\n' "$out" >&2
        status=1
    fi
}
check "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "a display that cannot be opened" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4093 XAUTHORITY=/dev/null
exit "$status"

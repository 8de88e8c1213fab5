#!/usr/bin/env bash
# Installs the dependencies, builds the program (only the program: scripts/test.sh builds the
# tests) and starts it; arguments are passed to the program. Once built, it starts again with
# build/vantrel [drawing.vx9].
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "run.sh: there is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so Vantrel's window cannot open." >&2
    echo "On a server without a screen, run it on a virtual display: xvfb-run -a bash scripts/run.sh" >&2
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "(xvfb-run is not installed yet: apt-get install xvfb xauth, or bash scripts/setup.sh, installs it.)" >&2
    fi
    exit 1
fi
bash scripts/setup.sh
bash scripts/build.sh build -- --target vantrel
exec ./build/vantrel "$@"

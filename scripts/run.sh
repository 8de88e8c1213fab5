#!/usr/bin/env bash
# Installs what building and running the program needs (the compiler, CMake and Qt 6; the
# tests' own tools are installed by scripts/test.sh), builds only the program and starts it;
# arguments are passed to the program. Once built, it starts again with
# build/vantrel [drawing.vx9].
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "run.sh: there is no display here (DISPLAY and WAYLAND_DISPLAY are not set), so Vantrel's window cannot open." >&2
    echo "On a machine without a screen, run it on a virtual display that nobody sees: xvfb-run -a bash scripts/run.sh" >&2
    echo "To see and use the window, run it on a desktop." >&2
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "(xvfb-run is not installed yet: apt-get install xvfb xauth installs it.)" >&2
    fi
    exit 1
fi
bash scripts/setup.sh program
bash scripts/build.sh build -- --target vantrel
exec ./build/vantrel "$@"

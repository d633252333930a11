#!/usr/bin/env bash
# Sets up, builds and launches the editor on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DTW_BENCHMARKS=OFF
if [[ ! -x build/app/tonewright ]]; then
    echo "Built the core; the editor's main window is not part of this build yet."
    exit 0
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Tonewright is a desktop editor and needs a graphical session: run this command from a desktop (DISPLAY or WAYLAND_DISPLAY unset)." >&2
    exit 1
fi
exec build/app/tonewright

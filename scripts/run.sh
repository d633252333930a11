#!/usr/bin/env bash
# run.sh [--sim]: sets up, builds and launches the editor on the user's
# display; --sim starts the unit simulator even where a MIDI service exists.
set -euo pipefail
cd "$(dirname "$0")/.."
# Before anything is installed or built: without a display it would be for nothing.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Tonewright is a desktop editor and needs a graphical session, so run this command from a desktop (where DISPLAY or WAYLAND_DISPLAY is set)." >&2
    exit 1
fi
scripts/install-deps.sh run
scripts/build.sh build -DTW_TESTS=OFF -DTW_BENCHMARKS=OFF
# On a machine with no MIDI service, the editor gets the unit simulator.
exec scripts/with-midi.sh "$@" -- build/app/tonewright

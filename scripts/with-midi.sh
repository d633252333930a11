#!/usr/bin/env bash
# with-midi.sh [--sim] -- PROGRAM [ARGS...]: runs PROGRAM with a MIDI device to
# talk to. On a machine with no MIDI service (no JACK server running, no ALSA
# sequencer) it first starts a JACK server of its own (dummy driver, no
# real-time) and the unit simulator tonewright-sim with its built-in programs,
# whose standard input stays this terminal ("send bank", "help"). Where a MIDI
# service exists it starts nothing, unless --sim asks for the simulator. What
# it started is stopped when PROGRAM ends. The JACK server's log is the
# program's state folder's jackd.log, which holds the last server's only.
set -euo pipefail
cd "$(dirname "$0")/.."
want_sim=0
while [[ $# -gt 0 && $1 != -- ]]; do
    case $1 in
        --sim) want_sim=1 ;;
        *) echo "usage: with-midi.sh [--sim] -- PROGRAM [ARGS...]" >&2; exit 2 ;;
    esac
    shift
done
[[ ${1:-} == -- ]] && shift
(($#)) || { echo "usage: with-midi.sh [--sim] -- PROGRAM [ARGS...]" >&2; exit 2; }

sim=build/tools/sim/tonewright-sim
started=()
stop_started() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_started EXIT
trap 'exit 130' INT TERM

jack_running() { jack_lsp >/dev/null 2>&1; }
# Waits up to 10 s for a command to succeed.
wait_for() {
    local i
    for ((i = 0; i < 100; i++)); do "$@" && return 0; sleep 0.1; done
    return 1
}
sim_ports() { jack_lsp 2>/dev/null | grep -qx 'tonewright-sim:in'; }

service=0
{ jack_running || [[ -e /dev/snd/seq ]]; } && service=1
if ((!service || want_sim)); then
    if ! jack_running; then
        export JACK_DEFAULT_SERVER="tonewright-$$"
        state="${XDG_STATE_HOME:-$HOME/.local/state}/tonewright"
        mkdir -p "$state"
        log="$state/jackd.log"
        echo "No JACK server runs: starting one of our own ($JACK_DEFAULT_SERVER, dummy driver; log in $log)."
        # Synchronous: a client that is late on a busy machine loses nothing.
        jackd --no-realtime --sync -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 256 >"$log" 2>&1 &
        started=("$!" "${started[@]}")
        wait_for jack_running || { echo "jackd did not start; see $log" >&2; exit 1; }
    fi
    echo "Starting the unit simulator; type \"help\" here for its commands."
    # An explicit redirection keeps this terminal as its input in the background.
    "$sim" <&0 &
    started=("$!" "${started[@]}")
    wait_for sim_ports || { echo "tonewright-sim did not start" >&2; exit 1; }
fi
"$@"

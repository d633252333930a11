#!/usr/bin/env bash
# with-midi.sh [--sim] -- PROGRAM [ARGS...]: runs PROGRAM with a MIDI device to
# talk to. On a machine with no MIDI service (no JACK server running, no ALSA
# sequencer) it first starts a JACK server of its own (dummy driver, no
# real-time) and the unit simulator tonewright-sim with its built-in programs,
# whose standard input stays this terminal ("send bank", "help"). Where a MIDI
# service exists it starts nothing, unless --sim asks for the simulator. What
# it started is stopped when PROGRAM ends. The JACK server's log is the
# program's state folder's jackd.log, which holds the last server's only.
# The server has one name per user: JACK keeps at most eight server names and
# takes back the entry of a server that died without cleaning up only for a
# server of the same name, so each start reclaims what the last one left.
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

# Why jackd ended: the last line of its log that is neither its banner nor its
# closing "Failed to open server". The banner goes to a buffered standard
# output, so it may come after the reason, which goes to standard error.
jackd_reason() {
    grep -v -E '^(jackdmp |Copyright |This is free software|under certain conditions|JACK server starting|self-connect-mode|Failed to open server|[[:space:]]*$)' "$1" |
        tail -n 1
}
# What the user can do about the server that did not start.
jackd_advice() {
    case $1 in
        *"Too many servers already active"*)
            echo "JACK keeps at most eight servers. Stop the JACK servers you no longer need" \
                 "(pgrep -a jackd lists them); if none runs, remove /dev/shm/jack-shm-registry and start again." ;;
        *"server already active"*)
            echo "Another jackd named $server runs, from another with-midi.sh or left behind:" \
                 "end it (pgrep -a jackd lists them) and start again." ;;
        *) echo "The whole log is $log." ;;
    esac
}
# Waits for the server to accept clients; stops when jackd has ended.
wait_for_jackd() {
    local i
    for ((i = 0; i < 100; i++)); do
        jack_running && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

service=0
{ jack_running || [[ -e /dev/snd/seq ]]; } && service=1
if ((!service || want_sim)); then
    if ! jack_running; then
        server="tonewright-$(id -un)"
        export JACK_DEFAULT_SERVER="$server"
        state="${XDG_STATE_HOME:-$HOME/.local/state}/tonewright"
        mkdir -p "$state"
        log="$state/jackd.log"
        echo "No JACK server runs: starting one of our own ($server, dummy driver; log in $log)."
        # Synchronous: a client that is late on a busy machine loses nothing.
        jackd --no-realtime --sync -n "$server" -d dummy -r 48000 -p 256 >"$log" 2>&1 &
        started=("$!" "${started[@]}")
        if ! wait_for_jackd "$!"; then
            reason=$(jackd_reason "$log")
            echo "jackd did not start a server: ${reason:-it said nothing (log in $log)}" >&2
            jackd_advice "$reason" >&2
            exit 1
        fi
    fi
    echo "Starting the unit simulator; type \"help\" here for its commands."
    # An explicit redirection keeps this terminal as its input in the background.
    "$sim" <&0 &
    started=("$!" "${started[@]}")
    wait_for sim_ports || { echo "tonewright-sim did not start" >&2; exit 1; }
fi
"$@"

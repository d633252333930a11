#!/usr/bin/env bash
# with-midi.sh, on a machine where no JACK server runs, starts one under the
# user's own name; when that server ends at once it says why and what to do,
# and stops instead of starting the simulator. jackd and jack_lsp are stand-ins
# on PATH: a fake jackd says what jackd says when the registry is full, its
# buffered banner last.
set -uo pipefail
script="$(dirname "$0")/../with-midi.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/state"
cat >"$work/bin/jackd" <<EOF
#!/usr/bin/env bash
echo "\$*" >"$work/jackd-args"
echo "Too many servers already active" >&2
echo "Failed to open server" >&2
echo "jackdmp 1.9.21"
echo "under certain conditions; see the file COPYING for details"
exit 255
EOF
printf '#!/usr/bin/env bash\nexit 1\n' >"$work/bin/jack_lsp"
chmod +x "$work/bin/jackd" "$work/bin/jack_lsp"

fail() { echo "$1"; echo "--- its output:"; cat "$work/out"; exit 1; }
PATH="$work/bin:$PATH" XDG_STATE_HOME="$work/state" JACK_DEFAULT_SERVER= \
    bash "$script" --sim -- touch "$work/ran" >"$work/out" 2>&1 </dev/null
got=$?
[[ $got -eq 1 ]] || fail "expected exit status 1, got $got"
[[ ! -e $work/ran ]] || fail "the program ran without a MIDI service"
grep -q "^jackd did not start a server: Too many servers already active$" "$work/out" ||
    fail "the reason from jackd's log is not given"
grep -q "pgrep -a jackd" "$work/out" && grep -q "/dev/shm/jack-shm-registry" "$work/out" ||
    fail "no word on what to do"
grep -q "simulator" "$work/out" && fail "the simulator was started after the server failed"
grep -q -- "-n tonewright-$(id -un) " "$work/jackd-args" || fail "not the user's server name: $(cat "$work/jackd-args")"
[[ -s $work/state/tonewright/jackd.log ]] || fail "no jackd log in the state folder"
echo "with-midi.sh says why its JACK server stopped, and stops."

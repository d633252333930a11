#!/usr/bin/env bash
# bench.sh [build dir]: builds the benchmarks (RelWithDebInfo, in "build"
# unless told), runs every one of them and prints one table, each figure
# beside its goal. Benchmarks, not tests: a missed goal is printed, never
# an error. Takes about nine minutes; the raw results stay in the build
# dir's bench-results folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build}")
for tool in jq valgrind; do
    command -v $tool >/dev/null || { echo "bench.sh needs $tool (scripts/install-deps.sh test)" >&2; exit 2; }
done
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_TESTS=ON -DTW_BENCHMARKS=ON >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target tonewright_bench tonewright_gui_bench \
    tonewright_process_bench tonewright_startup_harness tonewright_empty_window tonewright_plain_window \
    tonewright_roundtrip_bench tonewright_collection_bench tonewright_sends_bench tonewright_lost_bench \
    tonewright-bank >/dev/null
export QT_QPA_PLATFORM=offscreen
b=$dir/bench
out=$dir/bench-results
mkdir -p "$out"
rm -f "$out"/*.json
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

gbench() {  # gbench <result name> <program> [options...]
    local name=$1 program=$2
    shift 2
    "$program" --benchmark_out="$out/$name.json" --benchmark_out_format=json "$@" >"$out/$name.txt" 2>&1
}
echo "Running the benchmarks..." >&2
gbench bank "$b/tonewright_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
gbench windows "$b/tonewright_gui_bench" --benchmark_filter='^(ReceiveBankDump|ShowPatch|PlainControls|MoveOneBar|EditOneBarByKey|PlainEdit|LockBank)' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
gbench log "$b/tonewright_gui_bench" --benchmark_filter='^LogOneMoreLine' --benchmark_min_time=2
gbench collection "$b/tonewright_collection_bench"
gbench collection-scroll "$b/tonewright_gui_bench" --benchmark_filter='^CollectionScroll'
gbench roundtrip "$b/tonewright_roundtrip_bench" || echo "round trips not measured: see $out/roundtrip.txt" >&2
gbench sends "$b/tonewright_sends_bench" || echo "sends not measured: see $out/sends.txt" >&2
gbench lost "$b/tonewright_lost_bench" || echo "lost devices not measured: see $out/lost.txt" >&2
# Whole processes: a bank dump converted by the bank tool; start-up against
# an empty window and against the plain controls' window, turn about.
head -c 20800 /dev/urandom >"$work/random.tnw"
"$dir/tools/bank/tonewright-bank" convert "$work/random.tnw" "$work/bank.ssx"
"$b/tonewright_process_bench" 20 "$dir/tools/bank/tonewright-bank" convert "$work/bank.ssx" "$work/out.tnw" \
    >"$out/banktool.json"
"$b/tonewright_process_bench" 20 "$b/tonewright_startup_harness" --vs "$b/tonewright_empty_window" \
    >"$out/startup.json"
"$b/tonewright_process_bench" 20 "$b/tonewright_startup_harness" --vs "$b/tonewright_plain_window" \
    >"$out/startup-plain.json"
"$b/tonewright_startup_harness" --phases 2>"$out/startup-phases.txt" || true
# Start-up with a collection of 100,000 patches (1,000 bank files of random
# bytes, imported by the bank tool) in the data folder, against with none.
mkdir -p "$work/banks" "$work/full" "$work/empty"
head -c $((1000 * 20800)) /dev/urandom | split -b 20800 -a 4 -d --additional-suffix=.tnw - "$work/banks/bank"
XDG_DATA_HOME="$work/full" "$dir/tools/bank/tonewright-bank" collection import "$work/banks" >/dev/null
"$b/tonewright_process_bench" 40 env XDG_DATA_HOME="$work/full" "$b/tonewright_startup_harness" \
    --vs env XDG_DATA_HOME="$work/empty" "$b/tonewright_startup_harness" >"$out/startup-collection.json"
# Instruction counts, which repeat where wall times do not (valgrind
# --tool=callgrind, about two minutes): each counted step of the windows'
# benchmarks (bench/Instructions.h); start-up with no collection and with
# the 100,000 patches, and its floor, as whole processes. One object: the
# instructions a step, by benchmark, and of each whole process.
cg=$out/callgrind
rm -rf "$cg"
mkdir -p "$cg"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$cg/windows.%p" "$b/tonewright_gui_bench" \
    --benchmark_filter='^(ShowPatch/.*/paint:1/|PlainControls|EditOneBarByKey|PlainEdit|LockBank)' >"$out/callgrind.txt" 2>&1
count() {  # count <name> <data folder> <program>
    XDG_DATA_HOME="$work/$2" valgrind --tool=callgrind --callgrind-out-file="$cg/$1" "$b/$3" >>"$out/callgrind.txt" 2>&1 || true
}
count startup empty tonewright_startup_harness
count startup-collection full tonewright_startup_harness
count plain empty tonewright_plain_window
{
    for dump in "$cg"/windows.*; do  # the last, at the end of the program, counted nothing
        awk '/^desc: Trigger: Client Request: /{sub(/^desc: Trigger: Client Request: /, ""); name = $0}
             /^totals:/{total = $2}
             END{if (split(name, part, " steps:") == 2) printf "{\"%s\": %.0f}\n", part[1], total / part[2]}' "$dump"
    done
    for name in startup startup-collection plain; do
        awk -v name=$name '/^totals:/{printf "{\"%s\": %s}\n", name, $2}' "$cg/$name"
    done
} | jq -s add >"$out/instructions.json"

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
jq -n -r -f "$root/scripts/bench-table.jq" \
    --slurpfile bank "$out/bank.json" --slurpfile windows "$out/windows.json" --slurpfile log "$out/log.json" \
    --slurpfile roundtrip <(cat "$out/roundtrip.json" 2>/dev/null || echo '{"benchmarks": []}') \
    --slurpfile sends <(cat "$out/sends.json" 2>/dev/null || echo '{"benchmarks": []}') \
    --slurpfile lost <(cat "$out/lost.json" 2>/dev/null || echo '{"benchmarks": []}') \
    --slurpfile banktool "$out/banktool.json" --slurpfile startup "$out/startup.json" \
    --slurpfile startupPlain "$out/startup-plain.json" \
    --slurpfile collection "$out/collection.json" --slurpfile collectionScroll "$out/collection-scroll.json" \
    --slurpfile startupCollection "$out/startup-collection.json" --slurpfile instructions "$out/instructions.json"
echo
echo "Where start-up time goes (from main(); the rest of the start is loading the libraries):"
grep -E '^ +[0-9.]+ ms +[0-9]+ kB' "$out/startup-phases.txt"

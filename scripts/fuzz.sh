#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the fuzz targets with clang (the core alone, with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs each on its seed
# corpus for the given time (30 s unless told). Any finding fails the run and
# leaves the input that caused it in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTW_FUZZ=ON -DTW_GUI=OFF -DTW_TESTS=OFF -DTW_BENCHMARKS=OFF -DTW_WERROR=ON
cmake --build build-fuzz --parallel "$(nproc)" --target fuzzers
mkdir -p build-fuzz/findings
for target in build-fuzz/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    seeds=fuzz/corpus/$name
    [[ -d $seeds ]] || { echo "No seed corpus for $name in $seeds" >&2; exit 1; }
    # New inputs go to a scratch folder, not into the committed corpus.
    scratch=$(mktemp -d)
    echo "Fuzzing $name for $seconds s"
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
            -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$name"- \
            "$scratch" "$seeds" > build-fuzz/findings/"$name".log 2>&1; then
        tail -n 40 build-fuzz/findings/"$name".log
        rm -rf "$scratch"
        echo "Fuzzing $name found a fault; the input is in build-fuzz/findings/" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units' build-fuzz/findings/"$name".log || true
    rm -rf "$scratch"
done
echo "Every fuzz target ran $seconds s without a finding."

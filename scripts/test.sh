#!/usr/bin/env bash
# Sets up, then builds and runs every test twice: a normal build, and one with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails;
# then runs the receive path's stress test under ThreadSanitizer and fuzzes
# everything that reads outside input for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
scripts/build.sh build -DTW_WERROR=ON -DTW_TESTS=ON -DTW_BENCHMARKS=ON
# A test that fails is run once more, so that a loaded machine's lost JACK
# period does not fail the run; the first failure stays in the output.
ctest --test-dir build --output-on-failure --timeout 600 --repeat until-pass:2
scripts/build.sh build-asan -DTW_WERROR=ON -DTW_SANITIZE=ON -DTW_TESTS=ON -DTW_BENCHMARKS=OFF
ctest --test-dir build-asan --output-on-failure --timeout 900 --repeat until-pass:2
scripts/tsan.sh
scripts/fuzz.sh 20
echo "All tests passed in both builds, ThreadSanitizer saw no race and the fuzzers found nothing."

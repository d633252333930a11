#!/usr/bin/env bash
# Builds the core alone with ThreadSanitizer and runs the stress test of the
# receive path, where a service thread delivers while the window thread
# drains the queue and opens and closes the devices, and the send queue's
# test, whose thread sends while the test hands, clears and takes. Any race
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_TSAN=ON -DTW_GUI=OFF \
    -DTW_BENCHMARKS=OFF -DTW_WERROR=ON
cmake --build build-tsan --parallel "$(nproc)" --target receive_stress_test send_queue_test
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/midi/receive_stress_test
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/midi/send_queue_test

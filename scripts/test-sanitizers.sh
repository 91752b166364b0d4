#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and every test with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, then runs
# every test, the monkey test of the window included. Any finding fails the test that provoked it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# The same tests as the test command's, so the same packages.
ensure_packages "${SUITE_PACKAGES[@]}"

# Stricter than the defaults: returns into a finished stack frame and bad initialisation order are found too.
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1

build=build/sanitize
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DDRILL_SANITIZE=ON
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

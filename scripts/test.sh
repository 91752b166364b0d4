#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and every test from scratch, then runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${SUITE_PACKAGES[@]}"

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

# Reliability: the same tests under the sanitizers, then the engine's fuzz target.
./scripts/test-sanitizers.sh
./scripts/test-fuzz.sh

# The Windows build, played under Wine.
./scripts/test-win32.sh

# The page, in WebAssembly, under node and in Chromium.
./scripts/test-web.sh

# Every download of a release, made twice and compared, then unpacked and checked.
./scripts/test-release.sh

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows program and its automation tests, checks the program's imports, and plays it under Wine
# on a virtual X server, in a Wine prefix of its own that is thrown away afterwards: through window messages, and
# with real X keys while a client listens to it as a screen reader does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/wine_session.sh
ensure_i386_architecture
ensure_packages "${WIN32_BUILD_PACKAGES[@]}" "${WIN32_TEST_PACKAGES[@]}"
./scripts/build-win32.sh

start_wine_session
ctest --test-dir build/win32 --output-on-failure --timeout 300

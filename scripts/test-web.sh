#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web stage: builds the page and its tests with emscripten, runs the engine's tests under node and plays the page
# in Debian's headless Chromium and Firefox ESR, and headful with Orca listening.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${WEB_BUILD_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}" "${SCREEN_READER_TEST_PACKAGES[@]}"
ensure_web_test_node_modules

./scripts/build-web.sh -DBUILD_TESTING=ON
# The teacher's download is read back by the desktop program of scripts/test.sh's build, once there is one.
desktop=build/test/window/qt/pascal-drill
if [[ -x $desktop ]]; then
  export DRILL_DESKTOP_PROGRAM=$PWD/$desktop
fi
ctest --test-dir build/web --output-on-failure --parallel 6

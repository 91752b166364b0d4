#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# docs/window-web.png: the page in Debian's headless Chromium with a task on screen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${WEB_BUILD_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
ensure_web_test_node_modules

./scripts/build-web.sh -DBUILD_TESTING=ON
PYTHONDONTWRITEBYTECODE=1 DRILL_WEB_BUILD="$PWD/build/web" /usr/bin/python3 tests/web/screenshot.py "$PWD/docs/window-web.png"
echo "Wrote docs/window-web.png"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page and measures it in Debian's headless Chromium against a baseline page of the same folder: load
# time, bytes loaded, key to updated DOM; then the teacher's page in Chromium and Firefox ESR: its start, and the
# check of a file of the largest size. Not part of the tests; takes about four minutes. Arguments: the site folders
# of earlier builds (another commit's build/web/site), whose load is measured in the same turns.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${WEB_BUILD_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
ensure_web_test_node_modules

./scripts/build-web.sh
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 bench/web/page_bench.py build/web/site "$@"
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 bench/web/teacher_bench.py build/web/site

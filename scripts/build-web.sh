#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page: build/web/site/, one static folder to copy to any web server or to open from the disk.
# Extra arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${WEB_BUILD_PACKAGES[@]}"

# Emscripten's optimiser looks for its JavaScript modules among Debian's; node 20 runs emscripten's output only
# without its own fetch.
export NODE_PATH=/usr/share/nodejs
build=build/web
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" "$@"
cmake --build "$build" --parallel "$(nproc)"
echo "Built $build/site"

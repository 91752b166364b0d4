#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds the Windows program: build/win32/bin/pascal-drill.exe, one self-contained 32-bit .exe.
# Extra arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${WIN32_BUILD_PACKAGES[@]}"

build=build/win32
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$build" --parallel "$(nproc)"
echo "Built $build/bin/pascal-drill.exe"

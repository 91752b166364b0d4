#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package that installs the program for every user of a machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}"

build=build/package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB)
lintian --fail-on error "$build"/*.deb
ls "$build"/*.deb

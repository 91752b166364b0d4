#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs scripts/release.sh twice from scratch in different folders, the second after the first, and requires
# byte-identical downloads; meanwhile unpacks the first run's downloads and checks each: what every file holds and
# the source tarball building by itself and passing the engine tests; then plays the Windows program of the zip
# under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/wine_session.sh
ensure_i386_architecture
# The tarball is built with its whole test suite, so what the suite needs.
ensure_packages "${SUITE_PACKAGES[@]}" "${WIN32_BUILD_PACKAGES[@]}" "${WIN32_TEST_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"

started=$SECONDS
# The test programs for the Windows program, from the Windows stage's build when it ran before.
./scripts/build-win32.sh

runs=$(realpath -m build/release-test)
rm -rf "$runs"
mkdir -p "$runs"

./scripts/release.sh "$runs/first/files" "$runs/first/work" >"$runs/first.log" 2>&1 ||
  { echo "FAILED: the first run of release.sh:"; cat "$runs/first.log"; exit 1; }
cat "$runs/first.log"
echo "== the first run of release.sh: $((SECONDS - started)) s so far"
# A file dated by the clock rather than by the commit differs between the runs only if they are apart by more than
# the two seconds to which a zip counts time: every moment of the second run comes two seconds after the first ended.
sleep 2
./scripts/release.sh "$runs/second/files" "$runs/second/work" >"$runs/second.log" 2>&1 &
second_run=$!

files=$runs/first/files
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$runs/first/work/deb/CMakeCache.txt")
(cd "$files" && sha256sum -c SHA256SUMS)
python3 tests/release/check_downloads.py "$files" "$version" . "$runs/first/work" "$runs/second/work"

# The source on its own: built with its tests, and the engine's tests passing, beside the Wine checks.
tarball_build() {
  mkdir "$runs/tarball"
  tar -xzf "$files/pascal-drill-$version.tar.gz" -C "$runs/tarball"
  local source=$runs/tarball/pascal-drill-$version
  cmake -S "$source" -B "$source/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
  cmake --build "$source/build" --parallel "$(nproc)"
  ctest --test-dir "$source/build/tests/engine" --output-on-failure --parallel "$(nproc)"
}
tarball_build >"$runs/tarball.log" 2>&1 &
tarball_pid=$!

wait "$second_run" || { echo "FAILED: the second run of release.sh:"; cat "$runs/second.log"; exit 1; }
if ! diff <(cd "$runs/first/files" && sha256sum -- *) <(cd "$runs/second/files" && sha256sum -- *); then
  echo "FAILED: two runs on the same commit made different files"
  exit 1
fi
apart=$(($(stat -c %Y "$runs/second/files/SHA256SUMS") - $(stat -c %Y "$files/SHA256SUMS")))
echo "the two runs, ending $apart s apart, made byte-identical files"

# The Windows program's checks time its pauses: they run once the second release is done.
python3 - "$files/pascal-drill-$version-win32.zip" "$runs/win32-zip" <<'PY'
import sys, zipfile
zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])
PY
program=$runs/win32-zip/pascal-drill-$version-win32/pascal-drill.exe
start_wine_session
windows_program=$(winepath -w "$program")
tests=build/win32/bin
wine_session_step 120 "the zip's program: resources" wine "$tests/check-resources.exe" "$windows_program"
wine_session_step 180 "the zip's program: command line" \
  env LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 wine "$tests/check-command-line.exe" en "$windows_program"
wine_session_step 300 "the zip's program: two runs" wine "$tests/play-two-runs.exe" "$windows_program"
wine_session_step 300 "the zip's program: a teacher's sets" wine "$tests/play-a-teachers-set.exe" "$windows_program"

if ! wait "$tarball_pid"; then
  echo "FAILED: the source tarball does not build or pass the engine's tests by itself:"
  tail -50 "$runs/tarball.log"
  exit 1
fi
tail -3 "$runs/tarball.log"
echo "== release stage: $((SECONDS - started)) s"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes every download of a release from the current commit: the Debian package, the Windows program as a zip, the
# source as a tarball, the web version as a zip and as two SCORM packages (1.2 and 2004) when the tree has one, and
# SHA256SUMS over them. Everything is built
# from the tarball itself and dated by the commit, so that two runs on the same commit give the same bytes.
# Usage: scripts/release.sh [OUT_DIR [WORK_DIR]]; by default build/release-files and build/release-work.
# DRILL_HOMEPAGE and DRILL_MAINTAINER in the environment set the CMake cache variables of the same names.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" "${WIN32_BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"

out=$(realpath -m "${1:-build/release-files}")
work=$(realpath -m "${2:-build/release-work}")
rm -rf "$out" "$work"
mkdir -p "$out" "$work"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "Note: the tree has uncommitted changes; the release is made from the last commit, without them."

SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
cache=()
for variable in DRILL_HOMEPAGE DRILL_MAINTAINER; do
  if [ -n "${!variable:-}" ]; then cache+=("-D$variable=${!variable}"); fi
done

version=$(git show HEAD:CMakeLists.txt | sed -n 's/^project([a-z_]* VERSION \([0-9.]*\) .*/\1/p')
[ -n "$version" ] || { echo "FAILED: no project version in CMakeLists.txt" >&2; exit 1; }
name=pascal-drill-$version
git archive --format=tar --prefix="$name/" HEAD | gzip -9n >"$out/$name.tar.gz"
tar -xzf "$out/$name.tar.gz" -C "$work"
source=$work/$name

# The Debian package and the Windows program, built side by side.
(
  cmake -S "$source" -B "$work/deb" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    "${cache[@]}" >"$work/deb.log"
  cmake --build "$work/deb" --parallel "$(nproc)" >>"$work/deb.log"
  (cd "$work/deb" && cpack -G DEB >>"$work/deb.log")
  lintian --fail-on error "$work/deb"/*.deb
) &
deb_build=$!
(
  cmake -S "$source" -B "$work/win32" -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF >"$work/win32.log"
  cmake --build "$work/win32" --parallel "$(nproc)" >>"$work/win32.log"
) &
win32_build=$!
# The web version, once the tree has one, beside them: its static folder as it is served.
web_build=
if [ -x "$source/scripts/build-web.sh" ]; then
  (cd "$source" && ./scripts/build-web.sh) >"$work/web.log" 2>&1 &
  web_build=$!
fi
wait "$deb_build" || { echo "FAILED: the Debian package; see $work/deb.log" >&2; exit 1; }
wait "$win32_build" || { echo "FAILED: the Windows program; see $work/win32.log" >&2; exit 1; }
cp "$work/deb"/*.deb "$out/"

# The Windows download: the program, and texts that Notepad shows as they are.
texts=$work/win32-texts
mkdir -p "$texts"
python3 "$source/packaging/win32/windows_text.py" "$source/packaging/win32/README.txt" "$texts/README.txt"
python3 "$source/packaging/win32/windows_text.py" "$source/LICENSE" "$texts/LICENSE.txt"
python3 "$source/packaging/runtime_notices.py" win32 "$texts/notices.txt"
python3 "$source/packaging/win32/windows_text.py" "$texts/notices.txt" "$texts/THIRD-PARTY-NOTICES.txt"
mkdir -p "$texts/examples"
for example in "$source"/examples/*.txt; do
  python3 "$source/packaging/win32/windows_text.py" "$example" "$texts/examples/$(basename "$example")"
done
python3 "$source/scripts/reproducible_zip.py" "$out/$name-win32.zip" "$name-win32" \
  "pascal-drill.exe=$work/win32/bin/pascal-drill.exe" "README.txt=$texts/README.txt" \
  "LICENSE.txt=$texts/LICENSE.txt" "THIRD-PARTY-NOTICES.txt=$texts/THIRD-PARTY-NOTICES.txt" \
  "examples=$texts/examples/"

# The web download: the folder, a read-me for Notepad, our licence, and the notices of the runtime compiled into it.
if [ -n "$web_build" ]; then
  wait "$web_build" || { echo "FAILED: the web version; see $work/web.log" >&2; exit 1; }
  python3 "$source/packaging/runtime_notices.py" web "$work/web-notices.txt"
  python3 "$source/packaging/win32/windows_text.py" "$source/packaging/web/README.txt" "$work/web-README.txt"
  python3 "$source/scripts/reproducible_zip.py" "$out/$name-web.zip" "$name-web" "=$source/build/web/site/" \
    "README.txt=$work/web-README.txt" "LICENSE=$source/LICENSE" "THIRD-PARTY-NOTICES.txt=$work/web-notices.txt"
  # The same folder as a SCORM package for a learning platform, in each version, with our licence and the notices.
  for standard in 1.2 2004; do
    package=$name-scorm${standard/./}
    python3 "$source/scripts/scorm_package.py" "$standard" "$out/$package.zip" "$package" "$version" \
      "=$source/build/web/site/" "LICENSE=$source/LICENSE" "THIRD-PARTY-NOTICES.txt=$work/web-notices.txt"
  done
fi

(cd "$out" && sha256sum -- * >SHA256SUMS)
echo "Made in $out:"
(cd "$out" && ls -l --time-style=+ -- *)

# What the program's first real home has to fill in.
[ -n "${DRILL_HOMEPAGE:-}" ] ||
  echo "To set: DRILL_HOMEPAGE, the program's home page; until then the metainfo names no home page or screenshots."
maintainer=$(sed -n 's/^DRILL_MAINTAINER:STRING=//p' "$work/deb/CMakeCache.txt")
[ -n "${DRILL_MAINTAINER:-}" ] ||
  echo "To set: DRILL_MAINTAINER, the Debian package's maintainer; until then it is the placeholder '$maintainer'."

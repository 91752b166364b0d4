#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that a stage which builds and runs the whole test suite by itself installs every package that the test
# command installs for it, so that the stage also runs alone on a fresh machine.
# Usage: check_stage_packages.sh SOURCE_DIR STAGE_SCRIPT...
# Each script runs against stand-ins: no package counts as installed, installing only records the names, and cmake
# stops the script before anything is built.
set -euo pipefail
source_dir=$1
shift
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
mkdir "$fake/bin"
printf '#!/bin/sh\nexit 1\n' >"$fake/bin/dpkg-query"
printf '#!/bin/sh\n[ "$1" = -u ] && echo 0 || exec /usr/bin/id "$@"\n' >"$fake/bin/id"
printf '#!/bin/sh\nexit 3\n' >"$fake/bin/cmake"
cat >"$fake/bin/apt-get" <<'SH'
#!/bin/sh
for arg; do
  case $arg in
    install) installing=1 ;;
    -*|*=*) ;;
    *) [ -n "${installing:-}" ] && echo "$arg" >>"$PACKAGES_OUT" ;;
  esac
done
exit 0
SH
chmod +x "$fake/bin/"*

installed_by() {
  local out="$fake/$(basename "$1").list"
  : >"$out"
  PATH="$fake/bin:$PATH" PACKAGES_OUT=$out bash "$source_dir/$1" >/dev/null 2>&1 </dev/null || true
  sort -u "$out"
}

wanted=$(installed_by scripts/test.sh)
[ -n "$wanted" ] || { echo "FAILED: scripts/test.sh installs nothing against the stand-ins"; exit 1; }
status=0
for stage in "$@"; do
  missing=$(comm -23 <(echo "$wanted") <(installed_by "$stage"))
  if [ -n "$missing" ]; then
    echo "FAILED: $stage does not install" $missing
    status=1
  else
    echo "$stage installs everything the test command installs for the tests"
  fi
done
exit $status

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes a picture of the Windows program under Wine with its first task on screen.
# Usage: scripts/screenshot-win32.sh [OUT.png [DPI]]; by default docs/window-win32.png at 96 dpi. At another
# resolution (Wine's LogPixels) the screen grows with it, so that the window has room as at 96.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs/window-win32.png}")
dpi=${2:-96}
export WINE_SESSION_SCREEN="$((1024 * dpi / 96))x$((768 * dpi / 96))"
source scripts/packages.sh
source scripts/wine_session.sh
ensure_i386_architecture
ensure_packages "${WIN32_BUILD_PACKAGES[@]}" "${WIN32_TEST_PACKAGES[@]}" xdotool x11-apps python3
./scripts/build-win32.sh

start_wine_session
wine_session_step 60 "setting Wine's resolution" \
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wine build/win32/bin/pascal-drill.exe >/dev/null 2>&1 &
wine_session_step 60 "waiting for the window" \
  xdotool search --sync --onlyvisible --name "^Исправление ошибок. Паскаль: линейные алгоритмы.$" >/dev/null
python3 - "$out" <<'PY'
import importlib.util, subprocess, sys, time
spec = importlib.util.spec_from_file_location("e2e", "tests/e2e/play_under_xvfb.py")
e2e = importlib.util.module_from_spec(spec)
spec.loader.exec_module(e2e)
# Painted once the program text stands in the grid: white on teal there.
deadline = time.monotonic() + 30
while True:
    shot = e2e.Shot(subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout)
    if shot.count(e2e.WHITE, 20, 180, 500, 380) > 300:
        break
    if time.monotonic() > deadline:
        sys.exit("FAILED: the program text did not appear in the grid")
    time.sleep(0.1)
shot.save_png(sys.argv[1])
print("Saved", sys.argv[1])
PY

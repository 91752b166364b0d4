# SPDX-License-Identifier: MIT
# A virtual X server and a fresh Wine prefix, both thrown away when the calling script ends. Sourced by the scripts
# that run the Windows program. WINE_SESSION_SCREEN sets the screen's size in pixels, 1024x768 unless set.

wine_session_cleanup() {
  if [ -n "${WINEPREFIX:-}" ]; then timeout 30 wineserver -k >/dev/null 2>&1 || true; fi
  if [ -n "${wine_session_xvfb:-}" ]; then
    kill "$wine_session_xvfb" 2>/dev/null || true
    wait "$wine_session_xvfb" 2>/dev/null || true
  fi
  rm -rf "$wine_session_dir"
}

wine_session_step() {
  local limit=$1 what=$2
  shift 2
  timeout "$limit" "$@" || { echo "FAILED: $what (exit code $?)" >&2; exit 1; }
}

start_wine_session() {
  wine_session_dir=$(mktemp -d)
  wine_session_xvfb=
  trap wine_session_cleanup EXIT

  mkfifo "$wine_session_dir/display"
  local screen=${WINE_SESSION_SCREEN:-1024x768}
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$wine_session_dir/display" \
    2>"$wine_session_dir/xvfb.log" &
  wine_session_xvfb=$!
  local display
  if ! read -r -t 30 display <"$wine_session_dir/display"; then
    echo "FAILED: Xvfb did not start:" >&2
    cat "$wine_session_dir/xvfb.log" >&2
    exit 1
  fi

  # The Russian and the English user's locales, which Wine reads the user's language and the file names' code from;
  # compiled for the session, so that a machine without them still runs the program as a Russian user's would.
  local locale
  mkdir "$wine_session_dir/locales"
  for locale in ru_RU en_US C; do
    localedef -i "$locale" -f UTF-8 "$wine_session_dir/locales/$locale.UTF-8" 2>/dev/null ||
      { echo "FAILED: cannot compile the locale $locale.UTF-8" >&2; exit 1; }
  done
  export LOCPATH="$wine_session_dir/locales"

  export DISPLAY=":$display" WINEPREFIX="$wine_session_dir/prefix" WINEDEBUG=-all
  # No Mono and no Gecko: the program needs neither, and their installers would ask.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  wine_session_step 180 "creating the Wine prefix" wineboot -i
  # Wine's own desktop window stands in for the Windows desktop: it maximises and decorates windows as Windows does,
  # where a bare X server has no window manager.
  cat >"$wine_session_dir/desktop.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="$screen"
REG
  wine_session_step 60 "setting up Wine's desktop" wine regedit /S "$(winepath -w "$wine_session_dir/desktop.reg")"
  wine_session_step 120 "waiting for Wine to settle" wineserver -w
}

#!/usr/bin/env bash
# Brings up (start) or ends (stop) the private Wine world of one build tree:
# an Xvfb display, a Wine prefix and one persistent wineserver.
#   wine-env.sh start|stop DIR
set -euo pipefail
action=$1
dir=$2
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
prefix="$dir/prefix"

export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64

start_display() {
  # A caller with a display of its own (a desktop session) uses that one.
  if [ -n "${OMBRIX_USE_DISPLAY:-}" ]; then
    echo "${OMBRIX_USE_DISPLAY#:}" >"$dir/display"
    return
  fi
  if [ -f "$dir/display" ] && [ -f "$dir/xvfb.pid" ] && kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null; then
    return
  fi
  # Several build trees may start their worlds at once: one at a time picks
  # a display, and a display counts only once its own Xvfb is up on it.
  exec 9>/tmp/ombrix-xvfb.lock
  flock 9
  local n pid
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # A session of its own: Ctrl+C in the caller's terminal must not take the
    # display down under the programs still on it; stop ends it after them.
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -dpi 96 >"$dir/xvfb.log" 2>&1 9>&- &
    pid=$!
    echo "$pid" >"$dir/xvfb.pid"
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      if [ -e "/tmp/.X11-unix/X$n" ]; then
        echo "$n" >"$dir/display"
        flock -u 9
        exec 9>&-
        return
      fi
      sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
  done
  flock -u 9
  exec 9>&-
  echo "wine-env: no free X display" >&2
  exit 1
}

make_prefix() {
  [ -f "$prefix/system.reg" ] && return
  DISPLAY=":$(cat "$dir/display")" wineboot -i >"$dir/wineboot.log" 2>&1
  wineserver -w
  # A crash ends the test at once instead of waiting on a dialog; a virtual
  # desktop gives windows focus and frames without a window manager.
  local reg="$dir/settings.reg"
  cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x1000"
REG
  if [ -n "${OMBRIX_USE_DISPLAY:-}" ]; then
    sed -i '/Explorer/,$d' "$reg"
  fi
  DISPLAY=":$(cat "$dir/display")" wine regedit "$reg" >/dev/null 2>&1
  wineserver -w
  # Without Marlett and MS Sans Serif the caption buttons and the texts fall back.
  if [ -d /usr/share/wine/fonts ]; then
    cp -n /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
  fi
}

# The help text is set in "Times New Roman", which Wine lacks: its stand-in
# is a wider face that cuts most of the lines. Liberation Serif has the same
# metrics, so each line takes the width it has on Windows; Wine finds it
# through fontconfig. Checked at every start, so prefixes made before this
# rule get it too; run with the server up.
times_new_roman() {
  if [ ! -f /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf ]; then
    echo "wine-env: Liberation Serif missing (package fonts-liberation)" >&2
    exit 1
  fi
  grep -q '^"Times New Roman"="Liberation Serif"' "$prefix/user.reg" 2>/dev/null && return
  local reg="$dir/fonts.reg"
  cat >"$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Times New Roman"="Liberation Serif"
REG
  # The running server keeps the key and writes it to user.reg later; a start
  # before that writes it once more, which changes nothing.
  DISPLAY=":$(cat "$dir/display")" wine regedit "$reg" >/dev/null 2>&1 </dev/null
}

# The shell's Desktop is a link to $HOME; a folder of the prefix's own keeps
# what the tests put there (the folder browser starts at the Desktop) out of it.
own_desktop() {
  local desktop
  for desktop in "$prefix"/drive_c/users/*/Desktop; do
    if [ -L "$desktop" ]; then
      rm "$desktop"
      mkdir "$desktop"
    fi
  done
}

case "$action" in
  start)
    start_display
    make_prefix
    own_desktop
    # A persistent server left by an interrupted run is reused: -p then fails.
    DISPLAY=":$(cat "$dir/display")" wineserver -p >/dev/null 2>&1 </dev/null || true
    times_new_roman
    # Wine's own services start with the first program and inherit its output
    # pipes; started here, detached, they cannot keep a test's pipe open (CTest
    # would wait on it until the server ends).
    DISPLAY=":$(cat "$dir/display")" wine cmd /c exit >/dev/null 2>&1 </dev/null || true
    echo "wine-env: display :$(cat "$dir/display"), prefix $prefix"
    ;;
  stop)
    wineserver -k >/dev/null 2>&1 || true
    # Its processes go before their display does, or they die of X errors.
    wineserver -w >/dev/null 2>&1 || true
    # A display the caller gave is not this world's to end.
    if [ -z "${OMBRIX_USE_DISPLAY:-}" ] && [ -f "$dir/xvfb.pid" ]; then
      kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
      rm -f "$dir/xvfb.pid"
    fi
    rm -f "$dir/display"
    ;;
  *)
    echo "usage: wine-env.sh start|stop DIR" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Runs one Windows program under the build tree's Wine world (see wine-env.sh).
#   wine-run.sh DIR program.exe [args...]
set -euo pipefail
dir=$(cd "$1" && pwd)
shift
[ -f "$dir/display" ] || "$(dirname "$0")/wine-env.sh" start "$dir" >/dev/null
export WINEPREFIX="$dir/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
export DISPLAY=":$(cat "$dir/display")"
# A UTF-8 locale keeps non-ASCII arguments intact; its code page (1252) shows
# that the program uses no ANSI function by accident.
export LANG=${OMBRIX_TEST_LANG:-C.UTF-8}
exec wine "$@"

# Shared by the end-to-end scenarios: runs the real Ombrix.exe under the build
# tree's Wine world, types and clicks with xdotool, and reads the program's
# windows and the disk through probe.exe.
#   source lib.sh EXE WINE_DIR PROBE
set -euo pipefail
EXE=$1
WINE_DIR=$2
PROBE=$3
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
RUN="$HERE/../../cmake/wine-run.sh"
[ -f "$WINE_DIR/display" ] || "$HERE/../../cmake/wine-env.sh" start "$WINE_DIR" >/dev/null
export DISPLAY=":$(cat "$WINE_DIR/display")"
SCRATCH=$(mktemp -d /tmp/ombrix-e2e.XXXXXX)
# The scratch folder as Windows sees it (Z: is the Linux root).
WIN_SCRATCH="Z:${SCRATCH//\//\\}"
SHOTS="${OMBRIX_E2E_SHOTS:-$(dirname "$WINE_DIR")/e2e-shots}"
mkdir -p "$SHOTS"
PROGRAM_PID=""

cleanup() {
  if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
    kill "$PROGRAM_PID" 2>/dev/null || true
  fi
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  shot "failure"
  exit 1
}

probe() { "$RUN" "$WINE_DIR" "$PROBE" "$@" | tr -d '\r'; }

shot() { import -window root "$SHOTS/$(basename "$0" .sh)-$1.png" 2>/dev/null || true; }

start_program() {
  (cd "$SCRATCH" && exec "$RUN" "$WINE_DIR" "$EXE") &
  PROGRAM_PID=$!
  wait_for "the main window" main_window_shown
}

main_window_shown() { probe windows | grep -q "^TForm1"; }
message_shown() { probe message >/dev/null 2>&1; }
# The password field is visible only while its entry panel shows.
entry_panel_hidden() { probe children TForm1 | awk -F'\t' '$1 == "Edit" && $3 == 1 { found = 1 } END { exit found }'; }
# The prompt has turned into the (empty) password field.
password_field_ready() { probe children TForm1 | awk -F'\t' '$1 == "Edit" && $5 == "" && $6 == "editable" { found = 1 } END { exit !found }'; }
program_ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }

# wait_for WHAT CHECK [SECONDS]; CHECK is a shell command line
wait_for() {
  local what=$1 check=$2 limit=${3:-20}
  local deadline=$((SECONDS + limit))
  until eval "$check"; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.2
  done
}

# The screen rectangle "x y w h" of the main window's control whose text or
# class matches (first match).
control_rect() {
  probe children TForm1 | awk -F'\t' -v want="$1" '($1 == want || $5 == want) { print $4; exit }'
}

click_control() {
  local rect
  rect=$(control_rect "$1")
  [ -n "$rect" ] || fail "no control '$1'"
  read -r x y w h <<<"$rect"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

key() { xdotool key --delay 80 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 60 "$1"; sleep 0.3; }

# attr WINDOWS_PATH -> "attributes size"
attr() { probe attr "$1"; }

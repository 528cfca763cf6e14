#!/usr/bin/env bash
# One copy per folder, with the real program started again and again: a second
# start in the folder of a running copy ends without a window of its own and
# brings that copy's window to the front, restored from the task bar; a start
# in another folder opens a window of its own; and of two starts at the same
# moment in a third folder, one opens a window and the other ends.
source "$(dirname "$0")/lib.sh" "$@"

other=$(mktemp -d /tmp/ombrix-e2e.XXXXXX)
third=$(mktemp -d /tmp/ombrix-e2e.XXXXXX)
started=()
finish() {
  local pid
  for pid in "$PROGRAM_PID" "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The next test finds the desktop without windows of these copies.
  for pid in "$PROGRAM_PID" "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  for _ in $(seq 1 25); do
    probe windows | grep -q "^TForm1" || break
    sleep 0.2
  done
  rm -rf "$other" "$third"
  cleanup
}
trap finish EXIT

# start_in FOLDER: starts the program there; its pid goes into $last.
start_in() {
  (cd "$1" && exec "$RUN" "$WINE_DIR" "$EXE") &
  last=$!
  started+=("$last")
}
windows() { probe windows | grep -c "^TForm1" || true; }
ended() { ! kill -0 "$1" 2>/dev/null; }

start_program
wait_for "the password field" password_field_ready
probe minimize TForm1
wait_for "the window to be minimised" '[ "$(probe iconic TForm1)" = 1 ]'

start_in "$SCRATCH"
second=$last
wait_for "the second start in the folder to end" "ended $second" 30
wait "$second" || fail "the second start ended with code $?"
[ "$(windows)" -eq 1 ] || fail "two windows on one folder: $(probe windows)"
wait_for "the running copy's window to be restored" '[ "$(probe iconic TForm1)" = 0 ]'
wait_for "the running copy's window to come to the front" '[ "$(probe foreground)" = TForm1 ]'
shot "brought-forward"
ended "$PROGRAM_PID" && fail "the running copy ended"

start_in "$other"
wait_for "a window for another folder" '[ "$(windows)" -eq 2 ]'

start_in "$third"
first_of_two=$last
start_in "$third"
second_of_two=$last
wait_for "one of two starts at once to end" "ended $first_of_two || ended $second_of_two" 30
wait_for "one window for the third folder" '[ "$(windows)" -eq 3 ]'
sleep 1
[ "$(windows)" -eq 3 ] || fail "the third folder has $(($(windows) - 2)) windows"
ended "$first_of_two" && ended "$second_of_two" && fail "no copy runs in the third folder"
echo "e2e single copy: passed"

#!/usr/bin/env bash
# First start: the prompt for three seconds, then type a password, press Enter; the data
# folder and the password file appear on disk, the window opens; a second
# start refuses a wrong password and accepts the right one.
source "$(dirname "$0")/lib.sh" "$@"

# The prompt shows for three seconds on the program's own timer: still there
# 2.5 s after the window appears, the masked field by 3.5 s. The probe
# watches from before the start, so that it sees the window appear.
"$RUN" "$WINE_DIR" "$PROBE" prompt-timing >"$SCRATCH/timing" &
timing_pid=$!
wait_for "the timing probe" 'grep -q waiting "$SCRATCH/timing"'
start_program
shot "prompt"
wait "$timing_pid" || fail "prompt timing: $(cat "$SCRATCH/timing")"
read -r _ prompt_until _ masked_at <<<"$(tail -n 1 "$SCRATCH/timing" | tr -d '\r')"
echo "prompt seen until $prompt_until ms, masked field at $masked_at ms after the window appeared"
[ "$prompt_until" -ge 2500 ] || fail "the prompt went after $prompt_until ms, before 2.5 s"
[ "$masked_at" -le 3500 ] || fail "the masked field came at $masked_at ms, after 3.5 s"
wait_for "the password field" password_field_ready
type_text "secret7"
key Return
wait_for "the window to open" entry_panel_hidden 10
read -r folder_attr _ <<<"$(attr "$WIN_SCRATCH\\Latent list")"
[ $((folder_attr & 6)) -eq 6 ] || fail "data folder attributes $folder_attr lack System+Hidden"
read -r _ password_size <<<"$(attr "$WIN_SCRATCH\\Latent list\\Password OX.ini")"
[ "$password_size" = 7 ] || fail "password file holds $password_size bytes, not 7"
cmp -s <(printf 'secret7') "$SCRATCH/Latent list/Password OX.ini" && fail "password stored in the clear"
shot "open"
key alt+F4
wait_for "the program to end" program_ended

start_program
wait_for "the password field" password_field_ready
type_text "wrong"
key Return
wait_for "the wrong-password message" message_shown 10
[ "$(probe message)" = "Не правильно ввели пароль" ] || fail "message was '$(probe message)'"
shot "wrong"
key Return
wait_for "the message box to close" '! message_shown' 10
# The field keeps the text; replace it with the right password.
key BackSpace BackSpace BackSpace BackSpace BackSpace
type_text "secret7"
key Return
wait_for "the window to open with the right password" 'message_shown && fail "right password refused: $(probe message)"; entry_panel_hidden' 10
key alt+F4
wait_for "the program to end" program_ended
echo "e2e unlock: passed"

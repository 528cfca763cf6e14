#!/usr/bin/env bash
# A user's session with real key presses and clicks: unlock, add a folder
# through the folder browser, hide it with X, save with F5, open it with M
# while it stays hidden, show it with Z, delete it with Delete, undo with
# ОТМЕНИТЬ (the saved hidden entry comes back and the folder is hidden again),
# then open the help window and close it with Закрыть.
source "$(dirname "$0")/lib.sh" "$@"

desktop=$(ls -d "$WINE_DIR"/prefix/drive_c/users/*/Desktop | grep -v Public | head -n 1)
[ -d "$desktop" ] && [ ! -L "$desktop" ] || fail "the prefix has no Desktop folder of its own"
pick="OmbrixPick$$"
mkdir -p "$desktop/$pick"
trap 'rm -rf "$desktop/$pick"; cleanup' EXIT
user=$(basename "$(dirname "$desktop")")
folder="C:\\users\\$user\\Desktop\\$pick"

folder_attr() { read -r a _ <<<"$(attr "$folder")"; echo "$a"; }
hidden() { local a; a=$(folder_attr); [ $((a & 6)) -eq 6 ]; }
shown() { local a; a=$(folder_attr); [ "$a" -ge 0 ] && [ $((a & 6)) -eq 0 ]; }
lines() { probe lines | grep -v '^selected'; }

start_program
wait_for "the password field" password_field_ready
type_text "pw"
key Return
wait_for "the window to open" entry_panel_hidden

# Файл > Открыть папку, through the menu bar with the keyboard.
key F10 Down Return
wait_for "the folder browser" 'probe children "#32770" | grep -q SysTreeView32'
read -r tx ty _ _ <<<"$(probe children "#32770" | awk -F'\t' '$1 == "SysTreeView32" { print $4; exit }')"
# Click the tree's first row (the Desktop), then find the folder by typing its name.
xdotool mousemove $((tx + 40)) $((ty + 10)) click 1
sleep 0.3
type_text "$pick"
shot "browser"
key Return
wait_for "the new entry" 'lines | grep -q "$pick"'
[ "$(lines)" = "$folder  ПАПКА       " ] || fail "entry is '$(lines)'"

key x
wait_for "X to hide the folder" hidden 10
[ "$(lines)" = "$folder  ПАПКА СКРЫТА" ] || fail "after X the entry is '$(lines)'"
key F5
wait_for "the list file" 'test -f "$SCRATCH/Latent list/Latent list OX.ini"'

key m
sleep 2
hidden || fail "opening the folder changed its attributes to $(folder_attr)"
shot "opened"
probe close CabinetWClass
probe close ExplorerWClass
wait_for "the folder window to close" '! probe windows | grep -qE "^(CabinetWClass|ExplorerWClass)"'
sleep 0.5

key z
wait_for "Z to show the folder" shown 10
[ "$(lines)" = "$folder  ПАПКА       " ] || fail "after Z the entry is '$(lines)'"

key Delete
wait_for "Delete to empty the list" '[ -z "$(lines)" ]' 10
shown || fail "Delete changed the folder's attributes to $(folder_attr)"

click_control "ОТМЕНИТЬ"
wait_for "undo to bring the entry back" '[ "$(lines)" = "$folder  ПАПКА СКРЫТА" ]' 10
wait_for "undo to hide the folder again" hidden 10
shot "undone"

# Справка is the third item of the menu bar.
key F10 Right Right Return
wait_for "the help window" 'probe windows | grep -q "^TForm2"'
shot "help"
rect=$(probe children TForm2 | awk -F'\t' '$5 == "Закрыть" { print $4; exit }')
[ -n "$rect" ] || fail "no Закрыть button in the help window"
read -r x y w h <<<"$rect"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for "the help window to close" '! probe windows | grep -q "^TForm2"'

key alt+F4
wait_for "the program to end" program_ended
# Closing saved the restored list: the hidden entry is on disk.
grep -q "$pick" "$SCRATCH/Latent list/Latent list OX.ini" || fail "the list file lost the entry"
echo "e2e session: passed"

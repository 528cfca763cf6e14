#!/usr/bin/env bash
# Kills the real Ombrix.exe (kill -9 of its Wine process) in the middle of
# saving a 40,000-entry list, COUNT times (200 by default), and tells how
# often the list file was afterwards byte for byte the old list, the new
# one, or anything else.
#   scripts/kill-soak.sh [COUNT]
#
# Each round starts the program, unlocks, selects one of two real files and
# hides or shows it with X or Z, presses F5 and kills the program at a random
# moment: in every other pair of rounds timed from F5, in the rest from the
# moment the save's temporary file appears, over spans that a first save,
# left to finish, measures. The other 39,998 lines are entries of neither kind (their marker names
# neither a folder nor a file): the unlock's pass leaves those alone without
# asking the disk, so a start stays quick. The two files take turns, so the
# one a round toggles was brought in line with its marker by the unlock that
# round (a killed round may have left the other one toggled on disk only).
# The list file's width header is larger than any entry, so the new version
# differs from the old one in the toggled marker alone.
set -euo pipefail
count=${1:-200}
[[ "$count" =~ ^[1-9][0-9]*$ ]] || { echo "usage: kill-soak.sh [COUNT]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Ombrix ombrix_probe -j8 >/dev/null

wine_dir="$root/build/soak/wine"
others="$root/build/soak/other"
rm -rf "$others"
unset OMBRIX_USE_DISPLAY
"$root/cmake/wine-env.sh" start "$wine_dir" >/dev/null
trap '"$root/cmake/wine-env.sh" stop "$wine_dir"' EXIT
(
  source "$root/tests/e2e/lib.sh" "$root/build/windows/Ombrix.exe" "$wine_dir" "$root/build/windows/ombrix_probe.exe"
  started=$SECONDS
  lines=40000
  work="$SCRATCH/soak"
  data="$SCRATCH/Latent list"
  list="$data/Latent list OX.ini"
  mkdir -p "$work" "$SCRATCH/items" "$data"

  names=(first.txt second.txt)
  states=(shown shown)
  for name in "${names[@]}"; do echo "$name" >"$SCRATCH/items/$name"; done
  win_item() { echo "$WIN_SCRATCH\\items\\${names[$1]}"; }
  marker() { if [ "$1" = hidden ]; then echo '  ФАЙЛ СКРЫТ  '; else echo '  ФАЙЛ        '; fi; }
  other_state() { if [ "$1" = hidden ]; then echo shown; else echo hidden; fi; }

  # 4000 px, little-endian.
  printf '\xa0\x0f\x00\x00' >"$work/header"
  awk -v n=$((lines - ${#names[@]})) 'BEGIN {
    for (i = 1; i <= n; i++) printf "Z:\\soak\\archive\\document-%05d.txt  ЗАПИСЬ      \r\n", i
  }' | iconv -f UTF-8 -t CP1251 >"$work/body"

  # compose OUT STATE0 STATE1: the list file with the two files in those states.
  compose() {
    {
      cat "$work/header"
      printf '%s%s\r\n%s%s\r\n' "$(win_item 0)" "$(marker "$2")" "$(win_item 1)" "$(marker "$3")" |
        iconv -f UTF-8 -t CP1251
      cat "$work/body"
    } >"$1"
  }
  compose "$list" "${states[@]}"

  item_hidden() {
    local a
    read -r a _ <<<"$(attr "$(win_item "$1")")"
    [ "$a" -ge 0 ] && [ $((a & 6)) -eq 6 ]
  }
  item_shown() {
    local a
    read -r a _ <<<"$(attr "$(win_item "$1")")"
    [ "$a" -ge 0 ] && [ $((a & 6)) -eq 0 ]
  }
  # Timing without a fork, so that a kill can land within a millisecond or two.
  clock() {
    local us=${EPOCHREALTIME/./}
    now=$((us / 1000))
  }
  pause_ms() {
    clock
    local until=$((now + $1))
    while clock && [ "$now" -lt "$until" ]; do :; done
  }

  # start_round ROW: starts the program, unlocks, toggles the file of ROW and
  # presses F5; leaves in `pressed` the time of F5 and in `before` the number
  # of temporary files then.
  start_round() {
    local row=$1 want
    start_program
    wait_for "the password field" password_field_ready 30
    type_text "soak"
    key Return
    # Queued behind the unlock, these run once the list is loaded and its
    # pass is over, with the list focused and its first row selected.
    [ "$row" -eq 0 ] || xdotool key Down
    want=$(other_state "${states[$row]}")
    if [ "$want" = hidden ]; then xdotool key x; else xdotool key z; fi
    wait_for "the file of row $row to become $want" "item_$want $row" 60
    count_temps
    before=$temps
    touch "$work/f5"
    xdotool key F5
    clock
    pressed=$now
  }

  end_round() {
    kill -9 "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    wait_for "the killed window to go" '! probe windows | grep -q "^TForm1"' 30
  }

  # Sets `temps` to the number of temporary files of saves in the data
  # folder, those of killed saves too.
  shopt -s nullglob
  count_temps() {
    local files=("$data"/*.tmp)
    temps=${#files[@]}
  }
  # Whether the save put a new list file in place since F5.
  replaced() { [[ "$list" -nt "$work/f5" ]]; }

  # The first round measures a save left to finish: when its temporary file
  # appears, and when the list file is the new one.
  start_round 0
  [[ "$(tr '\0' ' ' <"/proc/$PROGRAM_PID/cmdline")" == *Ombrix.exe* ]] ||
    fail "process $PROGRAM_PID is not the Wine process of Ombrix.exe"
  compose "$work/new" "$(other_state "${states[0]}")" "${states[1]}"
  write_ms=""
  until replaced; do
    clock
    count_temps
    if [ -z "$write_ms" ] && [ "$temps" -gt "$before" ]; then write_ms=$((now - pressed)); fi
    [ $((now - pressed)) -lt 60000 ] || fail "the first save did not finish within a minute"
  done
  clock
  save_ms=$((now - pressed))
  write_ms=${write_ms:-$save_ms}
  end_round
  cmp -s "$list" "$work/new" || fail "the first save did not write the new list"
  states[0]=$(other_state "${states[0]}")
  # Rounds of two kinds take turns. Kills timed from F5 fall anywhere in the
  # save, mostly while it gathers the list text; kills timed from the moment
  # its temporary file appears fall while the file is written, flushed and
  # put in place, where the file could be lost.
  anywhere_ms=$((save_ms + save_ms / 4 + 10))
  writing_ms=$(((save_ms - write_ms) * 3 / 2 + 10))
  echo "kill-soak: a save of $lines entries ($(stat -c %s "$list") bytes) made its temporary file" \
    "$write_ms ms after F5 and ended $save_ms ms after it; kills at 0 to $anywhere_ms ms after F5," \
    "or at 0 to $writing_ms ms after the temporary file appears"

  declare -A tally=()
  for ((round = 1; round <= count; round++)); do
    row=$((round % 2))
    compose "$work/old" "${states[@]}"
    if [ "$row" -eq 0 ]; then
      compose "$work/new" "$(other_state "${states[0]}")" "${states[1]}"
    else
      compose "$work/new" "${states[0]}" "$(other_state "${states[1]}")"
    fi
    if [ $((round / 2 % 2)) -eq 0 ]; then timing=anywhere; else timing=writing; fi
    start_round "$row"
    if [ "$timing" = anywhere ]; then
      delay=$((RANDOM % anywhere_ms))
    else
      # A temporary file that came and went between two looks leaves the
      # list file replaced.
      while count_temps && [ "$temps" -le "$before" ] && ! replaced; do
        clock
        [ $((now - pressed)) -lt 60000 ] || fail "round $round: no save within a minute of F5"
      done
      delay=$((RANDOM % writing_ms))
    fi
    pause_ms "$delay"
    end_round
    if cmp -s "$list" "$work/old"; then
      outcome=old
    elif cmp -s "$list" "$work/new"; then
      outcome=new
      states[$row]=$(other_state "${states[$row]}")
    else
      outcome=other
      mkdir -p "$others"
      if [ -e "$list" ]; then cp "$list" "$others/round-$round.ini"; else : >"$others/round-$round.missing"; fi
      echo "kill-soak: round $round ($timing, killed after $delay ms) left neither version; kept in $others" >&2
      cp "$work/old" "$list"
    fi
    tally[$outcome]=$((${tally[$outcome]:-0} + 1))
    tally[$timing-$outcome]=$((${tally[$timing-$outcome]:-0} + 1))
    if [ $((round % 20)) -eq 0 ]; then
      echo "kill-soak: $round kills: old ${tally[old]:-0}, new ${tally[new]:-0}, other ${tally[other]:-0}" \
        "($((SECONDS - started)) s)"
    fi
  done
  for timing in anywhere writing; do
    echo "kill-soak: timed from $([ $timing = anywhere ] && echo F5 || echo the temporary file):" \
      "old ${tally[$timing-old]:-0}, new ${tally[$timing-new]:-0}, other ${tally[$timing-other]:-0}"
  done
  echo "kill-soak: $count kills during saves of a $lines-entry list: old ${tally[old]:-0}," \
    "new ${tally[new]:-0}, other ${tally[other]:-0}; $(count_temps; echo "$temps") temporary files left in the data folder;" \
    "$((SECONDS - started)) s in all"
  [ "${tally[other]:-0}" -eq 0 ]
)

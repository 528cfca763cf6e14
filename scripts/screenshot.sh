#!/usr/bin/env bash
# Makes the README's picture of the open window: the real Ombrix.exe under
# Wine on a private Xvfb display, unlocked over a list of a few real folders
# and files on a scratch drive D:, some of them hidden with X as a user hides
# them. Run it again whenever the window changes.
#   scripts/screenshot.sh [OUT.png]   (default docs/ombrix-window.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/ombrix-window.png}")
cd "$root"
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Ombrix ombrix_probe -j8

wine_dir="$root/build/screenshot/wine"
# Code page 1251, as on a Russian Windows: Wine's own texts and fonts then
# look as they do there.
export OMBRIX_TEST_LANG=ru_RU.UTF-8
unset OMBRIX_USE_DISPLAY
"$root/cmake/wine-env.sh" start "$wine_dir" >/dev/null
trap '"$root/cmake/wine-env.sh" stop "$wine_dir"' EXIT
(
  source "$root/tests/e2e/lib.sh" "$root/build/windows/Ombrix.exe" "$wine_dir" "$root/build/windows/ombrix_probe.exe"

  drive="$WINE_DIR/prefix/dosdevices/d:"
  [ ! -e "$drive" ] || fail "the prefix has a drive D: already"
  # A link left dangling by an interrupted run is the only thing removed.
  rm -f "$drive"
  disk="$SCRATCH/disk"
  ln -s "$disk" "$drive"
  trap 'rm -f "$drive"; cleanup' EXIT

  # The list as the window shows it, top to bottom; the entries marked
  # "hide" are hidden with X once the window is open.
  entries=(
    'folder hide D:\Фото\Отпуск 2023'
    'file   hide D:\Документы\Паспорт.pdf'
    'folder show D:\Документы\Письма'
    'file   show D:\Музыка\Плейлист.m3u'
    'folder hide D:\Проекты\Диплом'
    'file   show D:\Проекты\Смета.xlsx'
  )
  list="$SCRATCH/Latent list/Latent list OX.ini"
  mkdir -p "$SCRATCH/Latent list"
  # The width header only sets how far the list scrolls sideways, which
  # entries this short never need; hiding widens it to the hidden entries.
  printf '\0\0\0\0' >"$list"
  for entry in "${entries[@]}"; do
    read -r kind _ path <<<"$entry"
    unix="$disk/$(printf '%s' "${path#D:\\}" | tr '\\' /)"
    if [ "$kind" = folder ]; then
      mkdir -p "$unix"
      marker='  ПАПКА       '
    else
      mkdir -p "$(dirname "$unix")"
      echo "$path" >"$unix"
      marker='  ФАЙЛ        '
    fi
    printf '%s%s\r\n' "$path" "$marker" | iconv -f UTF-8 -t CP1251 >>"$list"
  done

  start_program
  wait_for "the password field" password_field_ready
  type_text "secret"
  key Return
  wait_for "the window to open" entry_panel_hidden 10
  wait_for "the list" "[ \"\$(probe lines | grep -vc '^selected')\" = ${#entries[@]} ]" 10
  # The list has the keyboard focus with its first row selected.
  row=0
  for entry in "${entries[@]}"; do
    read -r _ action _ <<<"$entry"
    if [ "$action" = hide ]; then
      key x
      wait_for "row $row to be hidden" "probe lines | sed -n $((row + 1))p | grep -qE 'СКРЫТА\$|СКРЫТ  \$'" 10
    fi
    key Down
    row=$((row + 1))
  done
  key Home
  # The pointer away from the window, so that no hint shows.
  xdotool mousemove 0 0
  sleep 1
  read -r x y w h <<<"$(probe windows | awk -F'\t' '$1 == "TForm1" { print $4; exit }')"
  [ -n "${h:-}" ] || fail "no main window"
  mkdir -p "$(dirname "$out")"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage -strip "PNG8:$out"
  echo "screenshot: $out (${w}x${h})"
  key alt+F4
  wait_for "the program to end" program_ended
)

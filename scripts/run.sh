#!/usr/bin/env bash
# Builds Ombrix.exe and starts it under Wine. Its working directory, and so
# its data folder "Latent list", is a scratch folder (OMBRIX_WORKDIR, default
# build/run/work). Without a DISPLAY it runs on a private Xvfb display and
# says which one, so a screenshot can be taken there.
#
# When the program ends, or the script is interrupted, the Wine world it
# brought up goes with it: the wineserver with every Wine process of the
# run's prefix, and the private Xvfb. A display given in DISPLAY is left
# alone. Runs started side by side share one world; the last to end stops it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Ombrix -j"$(nproc)"

wine_dir="$root/build/run/wine"
workdir=${OMBRIX_WORKDIR:-$root/build/run/work}
mkdir -p "$workdir" "$wine_dir"
if [ -n "${DISPLAY:-}" ]; then
  export OMBRIX_USE_DISPLAY="$DISPLAY"
fi

# Every run holds the lock shared while it lives; the one that can take it
# alone at its end is the last. No child may inherit it, or a wineserver
# would hold one run's share for as long as it lives.
exec 8>"$wine_dir/run.lock"
flock -s 8
program=""
stop_world() {
  trap - EXIT INT TERM HUP
  if [ -n "$program" ]; then
    kill "$program" 2>/dev/null || true
  fi
  if flock -n -x 8; then
    "$root/cmake/wine-env.sh" stop "$wine_dir" 8>&-
  fi
}
trap stop_world EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

"$root/cmake/wine-env.sh" start "$wine_dir" 8>&-
display=":$(cat "$wine_dir/display")"
echo "run: Ombrix.exe on display $display, working directory $workdir"
echo "run: screenshot with: DISPLAY=$display import -window root shot.png"
echo "run: close the program's window or press Ctrl+C to end; the Wine world ends with it"
cd "$workdir"
# The program's home is the current directory, as a shortcut's working folder
# sets it. Waited for in the background, so that Ctrl+C reaches the trap at once.
"$root/cmake/wine-run.sh" "$wine_dir" "$root/build/windows/Ombrix.exe" 8>&- &
program=$!
status=0
wait "$program" || status=$?
program=""
exit $status

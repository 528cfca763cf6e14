#!/usr/bin/env bash
# Builds Ombrix.exe and starts it under Wine. Its working directory, and so
# its data folder "Latent list", is a scratch folder (OMBRIX_WORKDIR, default
# build/run/work). Without a DISPLAY it runs on a private Xvfb display and
# says which one, so a screenshot can be taken there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Ombrix -j"$(nproc)"

wine_dir="$root/build/run/wine"
workdir=${OMBRIX_WORKDIR:-$root/build/run/work}
mkdir -p "$workdir"
if [ -n "${DISPLAY:-}" ]; then
  export OMBRIX_USE_DISPLAY="$DISPLAY"
fi
cmake/wine-env.sh start "$wine_dir"
display=":$(cat "$wine_dir/display")"
echo "run: Ombrix.exe on display $display, working directory $workdir"
echo "run: screenshot with: DISPLAY=$display import -window root shot.png"
cd "$workdir"
# The program's home is the current directory, as a shortcut's working folder sets it.
status=0
"$root/cmake/wine-run.sh" "$wine_dir" "$root/build/windows/Ombrix.exe" || status=$?
exit $status

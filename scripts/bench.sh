#!/usr/bin/env bash
# Builds the bench programs and runs them under a Wine world of their own
# (build/bench/wine), on fixtures in build/bench/work, which is removed
# afterwards. Each prints, for every shape, the program's figure, the
# floor's and their ratio, the medians of interleaved pairs of runs.
#   scripts/bench.sh                       every bench, every shape
#   scripts/bench.sh start save            the named benches only
#   scripts/bench.sh unlock gone-1000 ...  the unlock bench, named shapes only
# The unlock's shapes: present-1000 present-10000 present-100000 gone-1000
# gone-10000 memory-50000 answering-100000. All of them take about ten minutes
# on a quiet machine; only the ratios within one run count.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh >/dev/null
cmake --preset windows >/dev/null
cmake --build --preset windows -j8 --target unlock_bench save_bench start_bench >/dev/null

benches=()
shapes=()
for arg in "$@"; do
  case "$arg" in
    start | save | unlock) benches+=("$arg") ;;
    *) shapes+=("$arg") ;;
  esac
done
[ ${#benches[@]} -gt 0 ] || benches=(start save unlock)

wine_dir="$root/build/bench/wine"
work="$root/build/bench/work"
rm -rf "$work"
mkdir -p "$work"
cmake/wine-env.sh start "$wine_dir" >/dev/null
trap 'cmake/wine-env.sh stop "$wine_dir"; rm -rf "$work"' EXIT
# Wine's drive Z: is the Linux root.
win_work="Z:${work//\//\\}"
bin="$root/build/windows"

for bench in "${benches[@]}"; do
  case "$bench" in
    start) cmake/wine-run.sh "$wine_dir" "$bin/start_bench.exe" ;;
    save) cmake/wine-run.sh "$wine_dir" "$bin/save_bench.exe" "$win_work" ;;
    unlock) cmake/wine-run.sh "$wine_dir" "$bin/unlock_bench.exe" "$win_work" "${shapes[@]}" ;;
  esac
done

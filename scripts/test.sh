#!/usr/bin/env bash
# Builds everything and runs every test: the native unit tests of the logic
# (with ASan and UBSan) and the check that every include in src/ points down
# a floor, a short run of each fuzz target, then the Windows build's tests
# under Wine (the Win32 adapters, the real window in-process, and the
# end-to-end scenarios).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh || exit 1
jobs=$(nproc)

cmake --preset native >/dev/null && cmake --build --preset native -j"$jobs" || exit 1
cmake --preset windows >/dev/null && cmake --build --preset windows -j"$jobs" || exit 1

status=0
echo "== native unit tests and the layering check of src/"
ctest --preset native -j"$jobs" || status=1
echo "== fuzz targets, 30 s each"
scripts/fuzz.sh all 30 || status=1
echo "== Windows tests under Wine"
# Only a test that died of Wine's X error runs again; the script names it.
scripts/windows-tests.sh "$jobs" || status=1
exit $status

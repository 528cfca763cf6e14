#!/usr/bin/env bash
# Runs unreadable_item_test.exe against a folder that it may not look into:
# made here with no permissions at all, and the test run without the
# capabilities that let root pass over permissions (Wine then reads the
# folder's items as a user would, and fails with access denied).
#   run.sh WINE_DIR unreadable_item_test.exe
set -euo pipefail
wine_dir=$1
test_exe=$2
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d /tmp/ombrix-unreadable.XXXXXX)
trap 'chmod -R u+rwx "$scratch"; rm -rf "$scratch"' EXIT
mkdir "$scratch/locked" "$scratch/locked/folder"
echo hidden >"$scratch/locked/hidden.txt"
chmod 000 "$scratch/locked"
# The scratch folder as Windows sees it (Z: is the Linux root).
export OMBRIX_UNREADABLE_FOLDER="Z:${scratch//\//\\}"
run=("$here/../../../cmake/wine-run.sh" "$wine_dir" "$test_exe")
if [ "$(id -u)" -eq 0 ]; then
  setpriv --bounding-set=-dac_override,-dac_read_search -- "${run[@]}"
else
  "${run[@]}"
fi

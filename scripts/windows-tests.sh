#!/usr/bin/env bash
# Runs the Windows build's tests under Wine (the preset's build must exist):
#   scripts/windows-tests.sh JOBS [CTEST ARGUMENTS...]
# Wine's X11 driver now and then dies of an X error while a test tears
# windows down; Xlib then prints "X Error of failed request:  BadWindow". A
# test that failed with that message in its output, and no other, runs once
# more. Any other failure fails the run at once. The tests that ran again are
# named at the end.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${1:-8}
shift || true
results=$root/build/windows/first-run.xml
x_error='X Error of failed request: +BadWindow'

rm -f "$results"
# The whole output of a failed test, so that a message at its end is there.
ctest --preset windows -j"$jobs" --output-junit "$results" --test-output-size-failed 10000000 "$@"
first=$?

# "NAME x-error" or "NAME other" for every test that did not pass.
failures=$(awk -v x_error="$x_error" '
  /<testcase / {
    match($0, /name="[^"]*"/)
    name = substr($0, RSTART + 6, RLENGTH - 7)
    failed = $0 !~ /status="(run|disabled)"/
    seen_x_error = 0
  }
  $0 ~ x_error { seen_x_error = 1 }
  /<\/testcase>/ && failed { print name, (seen_x_error ? "x-error" : "other") }
' "$results" 2>/dev/null)

if [ $first -ne 0 ] && [ -z "$failures" ]; then
  echo "windows tests: ctest failed and left no results in $results"
  exit 1
fi

status=0
retried=()
while read -r name why; do
  [ -n "$name" ] || continue
  if [ "$why" != x-error ]; then
    status=1
    continue
  fi
  echo "== $name died of Wine's X error: once more"
  retried+=("$name")
  ctest --preset windows -R "^${name//./\\.}\$" || status=1
done <<<"$failures"

if [ ${#retried[@]} -eq 0 ]; then
  echo "windows tests: none run again"
else
  echo "windows tests: run again after Wine's X error: ${retried[*]}"
fi
exit $status

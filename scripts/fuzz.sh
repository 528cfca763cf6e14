#!/usr/bin/env bash
# Runs the fuzz targets in fuzz/: scripts/fuzz.sh TARGET|all SECONDS [WORKERS]
# The chosen targets run at the same time, each for SECONDS of wall time, with
# WORKERS processes each (libFuzzer's -fork; 1 by default). Fails on any
# crash, sanitizer report or broken invariant. What a run finds stays out of
# the repository: new inputs in build/fuzz/corpus/TARGET, failing inputs in
# build/fuzz/findings/TARGET, the output in build/fuzz/logs/TARGET.log.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

all_targets=(list_file password_file commands)
usage() { echo "usage: scripts/fuzz.sh list_file|password_file|commands|all SECONDS [WORKERS]" >&2; exit 2; }
[ $# -ge 2 ] || usage
case "$1" in
  all) targets=("${all_targets[@]}") ;;
  list_file|password_file|commands) targets=("$1") ;;
  *) usage ;;
esac
seconds=$2
workers=${3:-1}
[[ "$seconds" =~ ^[0-9]+$ && "$workers" =~ ^[1-9][0-9]*$ ]] || usage

# Longest input per target: a list file past two 12288-byte blocks, a typed
# text and a password file past their 100-byte limits, a session of steps.
declare -A max_len=([list_file]=30000 [password_file]=400 [commands]=1024)

scripts/install-deps.sh || exit 1
jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8
out=build/fuzz
mkdir -p "$out/logs"
if ! { cmake --preset fuzz && cmake --build --preset fuzz -j"$jobs"; } >"$out/logs/build.log" 2>&1; then
  tail -n 30 "$out/logs/build.log"
  echo "fuzz: the build failed (log $out/logs/build.log)"
  exit 1
fi

pids=()
for target in "${targets[@]}"; do
  mkdir -p "$out/corpus/$target" "$out/findings/$target"
  fork=()
  [ "$workers" -gt 1 ] && fork=(-fork="$workers")
  # An allocation of more than 512 MB counts as a fault: nothing here needs
  # one, and a list file that reports 2 GiB must not get one.
  "$out/fuzz/${target}_fuzz" "${fork[@]}" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
    -timeout=25 -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$out/findings/$target/" \
    "$out/corpus/$target" "fuzz/corpus/$target" >"$out/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=$out/logs/$target.log
  if wait "${pids[$i]}"; then
    echo "fuzz $target: ok: $(grep -E '^#[0-9]+.*cov:' "$log" | tail -1)"
  else
    status=1
    echo "fuzz $target: FAILED (log $log, inputs in $out/findings/$target):"
    grep -E 'ERROR|broken invariant|SUMMARY|runtime error' "$log" | head -20
  fi
done
exit $status

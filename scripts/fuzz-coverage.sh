#!/usr/bin/env bash
# Line coverage that the fuzz targets' corpora reach in the logic: builds the
# targets with clang's source-based coverage into build/fuzz-coverage,
# replays each target's seeds (fuzz/corpus) and what runs found
# (build/fuzz/corpus) once, and prints llvm-cov's report per target for the
# program's sources.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

scripts/install-deps.sh
jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8
out=build/fuzz-coverage
cmake -S . -B "$out" -DOMBRIX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" >/dev/null
cmake --build "$out" -j"$jobs" >/dev/null

rm -rf "$out/profiles"
mkdir -p "$out/profiles"
for target in list_file password_file commands; do
  corpora=(fuzz/corpus/$target)
  [ -d build/fuzz/corpus/$target ] && corpora+=(build/fuzz/corpus/$target)
  LLVM_PROFILE_FILE="$out/profiles/$target.profraw" \
    "$out/fuzz/${target}_fuzz" -runs=0 -artifact_prefix="$out/profiles/" "${corpora[@]}" >"$out/profiles/$target.log" 2>&1
  llvm-profdata merge -sparse -o "$out/profiles/$target.profdata" "$out/profiles/$target.profraw"
  echo "== $target: $(find "${corpora[@]}" -type f | wc -l) inputs"
  # The fakes, the targets and their helpers are the yardstick, not the program.
  llvm-cov report "$out/fuzz/${target}_fuzz" -instr-profile="$out/profiles/$target.profdata" \
    -ignore-filename-regex='/fuzz/(support|commands)/|_fuzz\.cpp$|/tests/unit/|/usr/'
done

#!/usr/bin/env bash
# Builds the release of the commit checked out, from a clean copy of it, and
# writes dist/Ombrix-VERSION-win64.zip: Ombrix.exe, the README's section for
# users as README.txt, and SHA256SUMS of both. The build is reproducible: the
# same commit gives the same bytes wherever and whenever it is built.
#   scripts/release.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
fail() { echo "release: $*" >&2; exit 1; }

scripts/install-deps.sh
[ -z "$(git status --porcelain --untracked-files=no)" ] || fail "the work tree has changes that are not committed"
version=$(sed -n 's/^project(Ombrix VERSION \([0-9][0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
name=Ombrix-$version-win64
grep -q "$name.zip" README.md || fail "README.md does not name $name.zip"
commit=$(git rev-parse HEAD)

# Times that tools may write take the commit's time, not the clock's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
umask 022

work=$(mktemp -d /tmp/ombrix-release.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src" "$work/stage"
# Only what the commit holds: nothing untracked, no earlier build.
git archive "$commit" | tar -x -C "$work/src"
jobs=$(nproc); [ "$jobs" -gt 8 ] && jobs=8
if ! (cd "$work/src" && cmake --preset windows && cmake --build build/windows -j"$jobs" --target Ombrix) \
  >"$work/build.log" 2>&1; then
  tail -n 30 "$work/build.log"
  fail "the build failed"
fi

stage=$work/stage
cp "$work/src/build/windows/Ombrix.exe" "$stage/Ombrix.exe"
# The section for users, without the picture; CR LF for Notepad.
{
  printf '\xEF\xBB\xBFOmbrix %s\n\n' "$version"
  awk '/^## Using Ombrix/ { on = 1; next } on && /^## / { exit } on && !/^!\[/ && !/scripts\/screenshot\.sh/' README.md |
    cat -s | sed '1{/^$/d}'
} | sed 's/$/\r/' >"$stage/README.txt"
(cd "$stage" && sha256sum Ombrix.exe README.txt >SHA256SUMS)
chmod 644 "$stage"/*
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*

mkdir -p dist
rm -f "dist/$name.zip"
# No extra fields (owner, Unix times) and no folder entries: only names,
# contents and the commit's time.
(cd "$stage" && zip -q -X -D "$root/dist/$name.zip" Ombrix.exe README.txt SHA256SUMS)

echo "release: dist/$name.zip from commit $commit"
unzip -l "dist/$name.zip"
cat "$stage/SHA256SUMS"
sha256sum "dist/$name.zip"

#!/usr/bin/env bash
# Installs what building and testing Ombrix needs on Debian 12, and only what
# is missing. Runs as root (or through sudo when it is there).
set -euo pipefail

packages=(
  cmake make g++ googletest libgtest-dev libgmock-dev
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 fonts-wine fonts-liberation xvfb xdotool imagemagick x11-utils
  locales
  # scripts/release.sh
  zip
  # libFuzzer for fuzz/, and the coverage tools for its corpus
  clang libclang-rt-14-dev llvm
)
# scripts/screenshot.sh runs Wine in this locale: code page 1251, as on a
# Russian Windows.
russian_locale() { locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && russian_locale && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root to install: ${missing[*]} ru_RU.UTF-8" >&2; exit 1; }
  sudo=sudo
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q "${missing[@]}"
fi
if ! russian_locale; then
  echo "install-deps: generating the locale ru_RU.UTF-8"
  $sudo sed -i 's/^# *\(ru_RU\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen
fi

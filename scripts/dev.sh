#!/usr/bin/env bash
# Sets up a Debian 12 machine for Dusklope (installing only what is missing), builds, and then
# plays the game or runs the tests.
#   scripts/dev.sh play [game options...]
#   scripts/dev.sh test
# Environment: DUSK_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer;
# DUSK_BUILD_DIR chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-play}
shift || true

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev fonts-blankenburg fonts-ebgaramond fonts-dejavu-core)
check_packages=(googletest libgtest-dev libgmock-dev libbenchmark-dev)
# The tests and benchmarks need GoogleTest and Google Benchmark. Playing needs neither: it
# builds them only when those are already installed.
checks=ON
if [ "$mode" = play ]; then
  for p in "${check_packages[@]}"; do installed "$p" || checks=OFF; done
else
  packages+=("${check_packages[@]}")
fi
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

sanitize=${DUSK_SANITIZE:-0}
build=${DUSK_BUILD_DIR:-build}
[ "$sanitize" = 1 ] && build=${DUSK_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DDUSK_SANITIZE=$([ "$sanitize" = 1 ] && echo ON || echo OFF) \
  -DDUSK_WERROR=${DUSK_WERROR:-OFF} -DDUSK_TESTS=$checks -DDUSK_BENCH=$checks >/dev/null
cmake --build "$build" -j "$(nproc)"

case "$mode" in
  play) exec "$build/dusklope" "$@" ;;
  test)
    export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" "$@"
    ;;
  build) ;;
  *) echo "usage: scripts/dev.sh play|test|build" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# Sets up a Debian 12 machine for Dusklope (installing only what is missing), builds, and then
# plays the game or runs the tests.
#   scripts/dev.sh play [game options...]
#   scripts/dev.sh test
#   scripts/dev.sh fuzz [SECONDS]   each fuzz target under libFuzzer (clang) for SECONDS (60)
#   scripts/dev.sh soak [FRAMES]    bot play under the sanitizers on every variant and stage
#   scripts/dev.sh journey [SEED]   a new player's whole journey under the sanitizers on every
#                                   variant: every power bought, every stage played, checked
#   scripts/dev.sh web [--check]    the browser build in build-web/site (SDL2 for the web is
#                                   built once from Debian's source package, kept in
#                                   ~/.cache/dusklope); --check also plays it in headless
#                                   Chromium against the desktop build
#   scripts/dev.sh serve [PORT]     serves build-web/site on 127.0.0.1:PORT (8080)
#   scripts/dev.sh install [PREFIX] the game, its menu entry, icons and metainfo under PREFIX
#                                   (~/.local by default)
#   scripts/dev.sh deb [--check]    a Debian package of the same, in the build folder; --check
#                                   installs and plays it on a fresh Debian 12 (as root; the
#                                   base system is downloaded once, see packaging/deb_check.sh)
# Environment: DUSK_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer;
# DUSK_BUILD_DIR chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-play}
shift || true

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libstb-dev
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
[ "$mode" = fuzz ] && packages+=(clang libclang-rt-14-dev)
# The web build: Emscripten, Debian's SDL2 source (unpacked by dpkg-source), Node.js for the
# server and the browser check, and Chromium for the check.
# DUSK_WEB_CHECK=1 (CI sets it) installs the web check's packages with any command's, so one
# package-list update serves a run that builds, tests and then checks the page.
web_check=0
[ "$mode" = web ] && [ "${1:-}" = --check ] && web_check=1
web_check_packages=$web_check
[ "${DUSK_WEB_CHECK:-0}" = 1 ] && web_check_packages=1
if [ "$mode" = web ] || [ "$mode" = serve ] || [ "$web_check_packages" = 1 ]; then
  packages+=(emscripten dpkg-dev)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
  [ "$web_check_packages" = 1 ] && packages+=(chromium)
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
  if ! DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"; then
    echo "dev.sh: could not install ${missing[*]} (Debian 12's packages); nothing was built" >&2
    exit 1
  fi
fi

if [ "$mode" = fuzz ]; then
  # The fuzz targets alone, built by clang with libFuzzer; what each finds is kept in
  # build-fuzz/corpus/<target> (and a crash as build-fuzz/crash-*), its seeds come from the
  # repository.
  seconds=${1:-60}
  build=${DUSK_BUILD_DIR:-build-fuzz}
  CXX=clang++ cmake -S . -B "$build" -G Ninja -DDUSK_FUZZ=ON -DDUSK_TESTS=OFF -DDUSK_BENCH=OFF \
    >/dev/null
  targets=(save script options settings pack)
  cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
  for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t"
    (cd "$build" && "tools/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
      "corpus/$t" "../tools/fuzz/corpus/$t")
  done
  exit 0
fi

web_build() {
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}  # Debian's acorn, for emcc
  local deps=${DUSK_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/dusklope/web-sdl2}
  if ! command -v emcmake >/dev/null; then
    echo "web: Emscripten is not installed (Debian's emscripten package)" >&2
    return 1
  fi
  local jobs=${DUSK_JOBS:-$(nproc)}
  DUSK_JOBS=$jobs bash scripts/web/sdl2.sh "$deps" "$deps/prefix"
  emcmake cmake -S scripts/web -B build-web -G Ninja -DDUSK_SDL2_PREFIX="$deps/prefix" >/dev/null
  cmake --build build-web -j "$jobs"
  echo "web: the page is in build-web/site ($(du -sh build-web/site | cut -f1)); bash scripts/dev.sh serve serves it"
}
if [ "$mode" = serve ]; then
  [ -f build-web/site/index.html ] || web_build
  exec node scripts/web/serve.mjs build-web/site "${1:-8080}"
fi
if [ "$mode" = web ] && [ "$web_check" = 0 ]; then
  web_build
  exit 0
fi

sanitize=${DUSK_SANITIZE:-0}
case "$mode" in soak | journey) sanitize=1 ;; esac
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
  soak)
    # FRAMES bot frames in all (a million by default), shared by every variant on every stage,
    # under AddressSanitizer and UndefinedBehaviorSanitizer; a table of what each played.
    total=${1:-1000000}
    jobs=${DUSK_SOAK_JOBS:-6}
    export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
    dir=$(mktemp -d)
    configs=()
    for v in desktop android ios; do for st in 1 2 3; do configs+=("$v:$st"); done; done
    each=$((total / ${#configs[@]}))
    seed=0
    for c in "${configs[@]}"; do
      v=${c%:*} st=${c#*:} seed=$((seed + 1))
      mkdir -p "$dir/$c"
      # Every power bought, so each stage can be played; the bot then plays the stored stage.
      printf '{"firstStartUp": "false", "stageSelected": "stage%s", "showTutorial": "false", "deathUpgradePoints": 0, "powerUp1": "bought", "powerUp2": "bought", "powerUp3": "bought", "powerUp4": "bought", "powerUp5": "bought"}\n' \
        "$st" >"$dir/$c/DusklopeApp.json"
      while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
      # The end-of-run message is watched, to tell which causes of death the runs met.
      ( "$build/dusklope" --headless --variant "$v" --bot "$seed" --frames "$each" \
          --save-dir "$dir/$c" --watch statusMessage.statusMessageText.text --watch-every 14 \
          >"$dir/$c.out" 2>"$dir/$c.err"
        echo $? >"$dir/$c.rc" ) &
    done
    wait
    failed=0
    printf '%-12s %9s %6s %6s %6s %s\n' "variant:stage" frames runs kills combo "last status / result"
    for c in "${configs[@]}"; do
      rc=$(cat "$dir/$c.rc")
      line=$(tail -1 "$dir/$c.out")
      field() { echo "$line" | sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }
      result=$(echo "$line" | sed -n 's/.*"status":\(.*\),"hash".*/\1/p')
      if [ "$rc" != 0 ]; then
        failed=$((failed + 1)) result="FAILED (status $rc): $(grep -m1 -E 'ERROR|runtime error' "$dir/$c.err")"
      fi
      printf '%-12s %9s %6s %6s %6s %s\n' "$c" "$(field frames)" "$(field runsStarted)" \
        "$(field kills)" "$(field bestCombo)" "$result"
    done
    echo "causes of death met (end-of-run messages):"
    cat "$dir"/*.out | grep -o '"statusMessage.statusMessageText.text":"[^"]\+"' |
      sed 's/.*:"\(.*\)"/  \1/' | sort -u
    echo "soak: ${#configs[@]} runs of $each frames, $failed failed"
    [ "$failed" = 0 ] && rm -rf "$dir" || echo "soak: logs kept in $dir"
    [ "$failed" = 0 ]
    ;;
  journey)
    # From a fresh save the bot plays until it owns every power and has played every stage,
    # then plays on; each variant's table, run by run and milestone by milestone, and whatever
    # the journey's checks or the sanitizers found.
    seed=${1:-7}
    export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
    dir=$(mktemp -d)
    variants=(desktop android ios)
    for v in "${variants[@]}"; do
      mkdir -p "$dir/$v"
      ( "$build/dusklope" --headless --journey --variant "$v" --bot "$seed" --save-dir "$dir/$v" \
          >"$dir/$v.out" 2>"$dir/$v.err"
        echo $? >"$dir/$v.rc" ) &
    done
    wait
    failed=0
    for v in "${variants[@]}"; do
      echo "== $v (bot $seed)"
      grep -v '^{"summary"' "$dir/$v.out" || true
      if [ "$(cat "$dir/$v.rc")" != 0 ]; then
        failed=$((failed + 1))
        grep -m3 -E 'ERROR|runtime error|dusklope:' "$dir/$v.err" || true
      fi
      echo
    done
    echo "journey: ${#variants[@]} variants, $failed failed"
    [ "$failed" = 0 ] && rm -rf "$dir" || echo "journey: logs and pictures kept in $dir"
    [ "$failed" = 0 ]
    ;;
  install) cmake --install "$build" --prefix "${1:-$HOME/.local}" ;;
  deb)
    (cd "$build" && cpack -G DEB)
    if [ "${1:-}" = --check ]; then
      bash packaging/deb_check.sh "$(ls -t "$build"/dusklope_*.deb | head -1)" "$build/dusklope"
    fi
    ;;
  web)
    # The page against the desktop build, loaded with sound on as a link opens it (autoplay
    # allowed, and blocked until a first click, at two window sizes): the same scripted run to
    # the same state hash, two tabs at once that lose no progress, the top score through a
    # reload, a damaged save kept aside.
    web_build
    (cd scripts/web && npm ci --no-audit --no-fund --loglevel=error)
    DUSK_NATIVE="$build/dusklope" DUSK_WEB_SITE=build-web/site node --test scripts/web/browser.test.mjs
    ;;
  build) ;;
  *) echo "usage: scripts/dev.sh play|test|build|fuzz|soak|journey|web|serve|install|deb" >&2; exit 2 ;;
esac

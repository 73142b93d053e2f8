#!/usr/bin/env bash
# Builds SDL2 for the web from Debian's own SDL2 source package, into PREFIX (a folder of the
# build's). The source comes through an apt configuration of our own that reads the machine's
# package sources as source lists, so the machine's apt setup is never touched.
#   scripts/web/sdl2.sh WORKDIR PREFIX
set -euo pipefail
work=$1 prefix=$(realpath -m "$2")
[ -f "$prefix/lib/libSDL2.a" ] && exit 0
mkdir -p "$work"
work=$(cd "$work" && pwd)
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

# The machine's sources, as source lists.
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  grep -E '^deb ' "$f" | sed 's/^deb /deb-src /' >>"$apt_dir/sources.list" || true
done
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Get::List-Cleanup=0")

src=$(ls -d "$work"/libsdl2-2* 2>/dev/null | head -1 || true)
if [ -z "$src" ]; then
  echo "web: fetching Debian's SDL2 source package"
  apt-get "${apt_opts[@]}" update -qq
  (cd "$work" && apt-get "${apt_opts[@]}" source -qq libsdl2 >/dev/null)
  src=$(ls -d "$work"/libsdl2-2* | head -1)
fi

echo "web: building SDL2 for the web from $(basename "$src")"
emcmake cmake -S "$src" -B "$work/sdl2-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >/dev/null
cmake --build "$work/sdl2-build" -j "${DUSK_JOBS:-3}" >/dev/null
cmake --install "$work/sdl2-build" >/dev/null

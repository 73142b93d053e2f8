#!/usr/bin/env bash
# Installs a Dusklope .deb on a fresh Debian 12 and plays it there:
#   packaging/deb_check.sh DEB [NATIVE_BINARY]
# A minimal bookworm system is made once with debootstrap (kept in $DUSK_DEB_BASE,
# /tmp/dusklope-bookworm by default) and copied afresh for every check, so nothing from an
# earlier check or from this machine helps. In the copy, `apt-get install --no-install-recommends
# ./DEB` must pull every library the program needs from its Depends alone; the installed program
# then plays a headless bot run, which must end in the state hash NATIVE_BINARY gives for the
# same run (when it is given), and draws a frame in a window under Xvfb (installed after the
# game, for the check alone). Last, the menu entry and the metainfo are validated where they
# were installed. Needs root (debootstrap, chroot and mounts) and Debian's mirror, which is taken
# from this machine's apt sources ($DUSK_DEBIAN_MIRROR overrides it).
set -euo pipefail

deb=${1:?usage: packaging/deb_check.sh DEB [NATIVE_BINARY]}
native=${2:-}
[ -f "$deb" ] || { echo "deb check: no package at $deb" >&2; exit 2; }
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "deb check: needs root (debootstrap, chroot)" >&2; exit 2; }
  exec sudo -E bash "$0" "$@"
fi

say() { echo "deb check: $*"; }
fail() { echo "deb check: FAILED: $*" >&2; exit 1; }

mirror() {
  [ -n "${DUSK_DEBIAN_MIRROR:-}" ] && { echo "$DUSK_DEBIAN_MIRROR"; return; }
  # The first Debian archive (not the security one) in this machine's sources, one-line or
  # deb822 form; Debian's own address when there is none.
  local found
  found=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
            2>/dev/null | grep -oE '(https?|file)://[^ ]*/debian/?( |$)' | head -1 | tr -d ' ')
  echo "${found:-http://deb.debian.org/debian}"
}

if ! command -v debootstrap >/dev/null; then
  say "installing debootstrap"
  apt-get install -y debootstrap >/dev/null || fail "debootstrap could not be installed"
fi

base=${DUSK_DEB_BASE:-/tmp/dusklope-bookworm}
if [ ! -f "$base/.complete" ]; then
  say "making a minimal Debian 12 in $base from $(mirror) (once)"
  rm -rf "$base"
  debootstrap --variant=minbase bookworm "$base" "$(mirror)" >"$base.log" 2>&1 ||
    fail "debootstrap failed; its log is $base.log"
  touch "$base/.complete"
fi

work=$(mktemp -d /tmp/dusklope-deb-check.XXXXXX)
root=$work/root
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cp -a "$base" "$root"
rm -f "$root/.complete"
for m in proc sys dev dev/pts; do
  mount --bind "/$m" "$root/$m"
  mounted+=("$root/$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
in_root() { chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
apt_install() {
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"
}

cp "$deb" "$root/tmp/dusklope.deb"
say "installing $(basename "$deb") with its Depends: $(dpkg-deb -f "$deb" Depends)"
in_root apt-get update -q >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get update"; }
apt_install /tmp/dusklope.deb >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "the package did not install"; }

# Every library the program links is there.
missing=$(in_root ldd /usr/bin/dusklope | grep "not found" || true)
[ -z "$missing" ] || fail "the installed program lacks libraries: $missing"

run="--headless --bot 7 --frames 2000"
in_root mkdir -p /tmp/save
# shellcheck disable=SC2086
out=$(in_root dusklope $run --save-dir /tmp/save 2>"$work/run.err") ||
  fail "the installed program failed: $out $(cat "$work/run.err")"
# It maps the pack it came with: it never has to make the pictures itself.
if grep -qi "pack" "$work/run.err"; then
  fail "the installed program did not use its pack: $(cat "$work/run.err")"
fi
line=$(echo "$out" | tail -1)
hash=$(echo "$line" | sed -n 's/.*"hash":"\([0-9a-f]*\)".*/\1/p')
[ -n "$hash" ] || fail "no state hash in: $out"
say "headless run: $line"
if [ -n "$native" ]; then
  save=$(mktemp -d)
  # shellcheck disable=SC2086
  want=$("$native" $run --save-dir "$save" | tail -1 | sed -n 's/.*"hash":"\([0-9a-f]*\)".*/\1/p')
  rm -rf "$save"
  [ "$hash" = "$want" ] || fail "state hash $hash in the chroot, $want from $native"
  say "state hash $hash, the same as $native gives"
fi

# A frame in a window, with only what the package pulled (Xvfb aside): SDL's video, the
# renderer it finds, the fonts and the pictures from the pack.
apt_install xvfb xauth >>"$work/install.log" 2>&1 ||
  { tail -20 "$work/install.log"; fail "Xvfb did not install"; }
in_root mkdir -p /tmp/save-window
in_root xvfb-run -a -s "-screen 0 1280x800x24" dusklope --screenshot /tmp/frame.png \
  --after-frames 300 --bot 7 --save-dir /tmp/save-window --mute >"$work/window.log" 2>&1 ||
  { cat "$work/window.log"; fail "the installed program did not draw in a window"; }
[ -s "$root/tmp/frame.png" ] || fail "no picture from the window: $(cat "$work/window.log")"
shot=$(dirname "$deb")/deb-check-frame.png
cp "$root/tmp/frame.png" "$shot"
say "a frame drawn in a window under Xvfb: $shot"
sed 's/^/  /' "$work/window.log"

# The menu entry and the metainfo, where the package put them; the tree check also finds the
# menu entry and the icon the metainfo names.
apt_install desktop-file-utils appstream >>"$work/install.log" 2>&1 ||
  { tail -20 "$work/install.log"; fail "the validators did not install"; }
files=$(in_root dpkg -L dusklope)
entry=$(echo "$files" | grep -m1 '^/usr/share/applications/.*\.desktop$') || fail "no menu entry"
in_root desktop-file-validate "$entry" || fail "the menu entry $entry is not valid"
echo "$files" | grep -q '^/usr/share/metainfo/.*\.metainfo\.xml$' || fail "no metainfo"
in_root appstreamcli validate-tree --no-net / || fail "the metainfo is not valid"
say "menu entry and metainfo valid"
say "passed"

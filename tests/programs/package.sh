#!/usr/bin/env bash
# The Debian package `make package` builds, made here into a temporary folder: its control
# fields (dependencies from the linked libraries plus the font ones no library brings), the
# files a desktop needs, and the packaged game itself, unpacked and run headless from there.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack"; }
deb=$(ls "$tmp"/out/countertop_*.deb) || fail "no .deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = countertop ] && [ "$(field Section)" = games ] || fail "control fields"
depends=$(field Depends)
for dep in fontconfig fonts-wqy-microhei libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
           libsdl2-image-2.0-0 libcurl4 liblzma5 libc6; do
  grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/files"
for f in ./usr/bin/countertop ./usr/bin/ct-pkg ./usr/share/countertop/text/game.json \
         ./usr/share/countertop/icon.png ./usr/share/man/man6/countertop.6.gz \
         ./usr/share/man/man1/ct-pkg.1.gz; do
  grep -qx "$f" "$tmp/files" || fail "the package lacks $f"
done
for pattern in '^./usr/share/applications/.*\.desktop$' '^./usr/share/metainfo/.*\.metainfo\.xml$' \
               '^./usr/share/icons/hicolor/48x48/apps/.*\.png$' \
               '^./usr/share/icons/hicolor/scalable/apps/.*\.svg$'; do
  grep -q "$pattern" "$tmp/files" || fail "the package lacks $pattern"
done
grep -v '^./usr/' "$tmp/files" | grep -qv '^./$' && fail "files outside /usr"

# The packaged programs are stripped, and the game runs from wherever the package is unpacked.
dpkg-deb -x "$deb" "$tmp/root"
file "$tmp/root/usr/bin/countertop" | grep -q "not stripped" && fail "countertop is not stripped"
env -i HOME="$tmp/home" PATH=/usr/bin:/bin "$tmp/root/usr/bin/countertop" --headless \
  --frames 60 --data-dir "$tmp/data" --print-state | tail -n 1 |
  grep -q "\"assets\":\"$tmp/root/usr/share/countertop\"" || fail "the packaged game"
echo "ok: $(basename "$deb"), $(stat -c %s "$deb") bytes"

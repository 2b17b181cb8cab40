#!/usr/bin/env bash
# The installed game. `cmake --install` into a temporary prefix puts the programs, the assets,
# the menu entry, the icons, the metainfo and the manual pages where a desktop looks for them;
# the installed game runs headless from another folder with nothing of the build tree on its
# paths (its assets found beside it), `--assets` still overrides, and the desktop entry and the
# metainfo pass Debian's validators.
set -euo pipefail
build=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
for tool in desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }
share=$prefix/share
id=$(sed -n 's/^Icon=//p' "$share"/applications/*.desktop)
[ -n "$id" ] || fail "no desktop entry"
for f in bin/countertop bin/ct-pkg share/countertop/text/game.json share/countertop/icon.png \
         share/countertop/atlas/common.png share/countertop/prefabs share/countertop/audio \
         "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg" \
         share/man/man6/countertop.6.gz share/man/man1/ct-pkg.1.gz; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
ls "$share"/countertop/zh_android/pkg/*/pkg.data >/dev/null || fail "no content package"
# Each hicolor size holds a picture of that size.
for png in "$share"/icons/hicolor/*x*/apps/"$id".png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  python3 - "$png" "${size%x*}" <<'PY' || fail "$png is not ${size}"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
n = int(sys.argv[2])
assert data[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", data[16:24]) == (n, n)
PY
done
[ "$(ls "$share"/icons/hicolor/*x*/apps/"$id".png | wc -l)" -ge 6 ] || fail "too few icon sizes"

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
grep -q '^Categories=Game;' "$share/applications/$id.desktop" || fail "not in the games menu"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "metainfo"
# The metainfo's screenshots are pictures of docs/.
pictures=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$share/metainfo/$id.metainfo.xml")
[ -n "$pictures" ] || fail "no screenshots in the metainfo"
for p in $pictures; do [ -f "$src/docs/$p" ] || fail "screenshot $p is not in docs/"; done

# The manual pages come from --help: every option of it is in the page.
man -l "$share/man/man6/countertop.6.gz" 2>"$tmp/man.err" | col -b >"$tmp/countertop.txt"
[ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err"; fail "countertop(6) has warnings"; }
for flag in $("$prefix/bin/countertop" --help | grep -o -- '^  --[a-z-]*'); do
  grep -q -- "$flag" "$tmp/countertop.txt" || fail "countertop(6) lacks $flag"
done
# Read whole before matching: grep -q stops early and, under pipefail, the writer's SIGPIPE fails the line.
man -l "$share/man/man1/ct-pkg.1.gz" 2>/dev/null | col -b >"$tmp/ct-pkg.txt"
grep -q "ct-pkg - " "$tmp/ct-pkg.txt" || fail "ct-pkg(1)"

# From another folder, with a bare environment: the build tree is on no path.
mkdir -p "$tmp/elsewhere"
cd "$tmp/elsewhere"
run() { env -i HOME="$tmp/home" PATH="$prefix/bin:/usr/bin:/bin" "$@"; }
out=$(run countertop --headless --frames 600 --data-dir "$tmp/data" --print-state) || fail "run"
tail -n 1 <<<"$out" | python3 -c '
import json, sys
s = json.loads(sys.stdin.read())
assert s["frame"] == 600, s["frame"]
assert s["paths"]["assets"] == sys.argv[1], s["paths"]
assert s["package"]["version"] > 0 and s["startupFinished"], (s["package"], s["startupFinished"])
' "$share/countertop" || fail "the installed game did not run from its own assets"
grep -q "^  saved in: $tmp/data/gamedb" <<<"$out" || fail "no account"
readelf -d "$prefix/bin/countertop" | grep -q "$build" && fail "the build tree is in the binary's library path"

# --assets still chooses the folder.
cp -r "$share/countertop" "$tmp/assets-copy"
run countertop --headless --frames 1 --data-dir "$tmp/data" --assets "$tmp/assets-copy" \
  --print-state | tail -n 1 | grep -q "\"assets\":\"$tmp/assets-copy\"" || fail "--assets"
run ct-pkg verify "$(ls "$share"/countertop/zh_android/pkg/*/pkg.data)" >/dev/null || fail "ct-pkg"

# The window lives in a module the game opens only when it wants one: the program itself needs
# no SDL library, and the installed game finds its module for a picture.
if [ -e "$build/countertop-frontend.so" ]; then
  [ -n "$(find "$prefix" -path '*/countertop/countertop-frontend.so')" ] ||
    fail "the front end module is not installed"
  ldd "$prefix/bin/countertop" | grep -qi sdl && fail "the program links SDL itself"
  echo '{"cmd":"screenshot","path":"x.png"}' |
    run countertop --headless --control - --data-dir "$tmp/data" --screenshots "$tmp/shots" \
      >"$tmp/shot.json" || fail "screenshot run"
  grep -q '"ok":true' "$tmp/shot.json" || { cat "$tmp/shot.json"; fail "the installed game took no picture"; }
  [ -s "$tmp/shots/x.png" ] || fail "no picture written"
fi
echo "ok: installed under $prefix"

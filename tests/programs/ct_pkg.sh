#!/usr/bin/env bash
# The content tool and the built content: built copies in place, tool commands round-trip,
# bad packages and bad descriptions give a non-zero exit.
set -uo pipefail
build=$1
src=$2
tool=$build/ct-pkg
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

ver=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["pkg"]["pkgver"])' "$src/content/game.json")
for f in assets/zh_android/pkg/$ver/pkg.data assets/text/game.json assets/text/foodSpriteName.json \
         assets/content-settings.json cdn/ct/zh_android/game.json cdn/ct/zh_android/pkg/$ver/pkg.data; do
  [ -f "$build/$f" ] || fail "missing $f"
done
cmp -s "$build/assets/zh_android/pkg/$ver/pkg.data" "$build/cdn/ct/zh_android/pkg/$ver/pkg.data" \
  || fail "built-in and delivered packages differ"

"$tool" verify "$build/assets/zh_android/pkg/$ver/pkg.data" --ver "$ver" \
  --sprites "$src/content/foodSpriteName.json" >/dev/null || fail "verify of the built package"
"$tool" list "$build/assets/zh_android/pkg/$ver/pkg.data" | grep -q "^  food " || fail "list"
xz --format=lzma -dc "$build/assets/zh_android/pkg/$ver/pkg.data" >/dev/null || fail "xz cannot read it"

"$tool" unpack "$build/assets/zh_android/pkg/$ver/pkg.data" "$tmp/un" >/dev/null || fail "unpack"
"$tool" build "$tmp/un/pkg.json" "$tmp/un" "$tmp/again.data" >/dev/null || fail "rebuild"
cmp -s "$tmp/again.data" "$build/assets/zh_android/pkg/$ver/pkg.data" || fail "rebuild differs"

# An entry the game has no reader for is skipped by the game, so verify warns and passes.
mkdir -p "$tmp/extra"
cp "$tmp/un/"*.json "$tmp/extra/"
echo '{"note":"a table of a newer game"}' >"$tmp/extra/future.json"
python3 - "$tmp/extra/pkg.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["pkgdatas"].append({"n": "future", "dir": "", "v": "", "file": "future.json"})
json.dump(d, open(sys.argv[1], "w"))
PY
"$tool" build "$tmp/extra/pkg.json" "$tmp/extra" "$tmp/extra.data" >/dev/null 2>&1 || fail "extra entry not built"
"$tool" verify "$tmp/extra.data" 2>"$tmp/extra.err" >/dev/null || { cat "$tmp/extra.err"; fail "unknown entry failed verify"; }
grep -q '^warning: .*future' "$tmp/extra.err" || fail "no warning for the unknown entry"

# Wrong version, truncated and garbage packages are errors.
"$tool" verify "$tmp/again.data" --ver $((ver + 1)) >/dev/null 2>&1 && fail "version mismatch passed"
head -c 40 "$tmp/again.data" >"$tmp/cut.data"
"$tool" verify "$tmp/cut.data" >/dev/null 2>&1 && fail "truncated package passed"
printf 'garbage' >"$tmp/junk.data"
"$tool" list "$tmp/junk.data" >/dev/null 2>&1 && fail "garbage listed"

# A malformed table or a repeated entry name stops the build and writes nothing.
mkdir -p "$tmp/bad"
echo '[{"id":1},{"id":1}]' >"$tmp/bad/level.json"
echo '{"pkgver":5,"pkgdatas":[{"n":"level","file":"level.json"}]}' >"$tmp/bad/desc.json"
"$tool" build "$tmp/bad/desc.json" "$tmp/bad" "$tmp/bad/out.data" >/dev/null 2>&1 && fail "repeated id built"
[ -e "$tmp/bad/out.data" ] && fail "a refused package was written"
echo '[]' >"$tmp/bad/level.json"
echo '{"pkgver":5,"pkgdatas":[{"n":"level","file":"level.json"},{"n":"level","file":"level.json"}]}' \
  >"$tmp/bad/desc.json"
"$tool" build "$tmp/bad/desc.json" "$tmp/bad" "$tmp/bad/out.data" >/dev/null 2>&1 && fail "repeated name built"
"$tool" config "$tmp/bad/level.json" >/dev/null 2>&1 && fail "a table passed as a configuration"
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); del d["apkver"]; json.dump(d, open(sys.argv[2], "w"))' \
  "$src/content/game.json" "$tmp/bad/game.json"
"$tool" config "$tmp/bad/game.json" >"$tmp/bad/out" 2>&1 && fail "a configuration lacking a key passed"
grep -q 'has no "apkver"' "$tmp/bad/out" || fail "the missing key is not named"
"$tool" >/dev/null 2>&1; [ $? -eq 2 ] || fail "usage exit status"
echo ok

#!/usr/bin/env bash
# The checks of the unpacked Windows package that need no Wine: the folder holds exactly the
# files it should; grafuri.exe is a stripped 32-bit (PE32, i386) program of at most 100 KB;
# CITESTE.txt is UTF-8 with a byte order mark and CR LF line ends, and names the package and
# the guide on its first lines; antrenament.html holds its 60 tests and asks for no other file;
# ghid.html needs nothing beside it (guide_checks.sh).
# Usage: unpacked_checks.sh folder version file...  (the other files, by their path in grafuri/)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
folder=$1 version=$2
shift 2
cd "$folder"

fail() { echo "package: $*" >&2; exit 1; }

listed=$(find . -type f | LC_ALL=C sort)
expected=$({
  printf './grafuri/%s\n' CITESTE.txt RuriDU.in ghid.html antrenament.html grafuri-fisa.exe \
    grafuri.exe
  printf './grafuri/%s\n' "$@"
} | LC_ALL=C sort)
[ "$listed" = "$expected" ] || fail "contents:
$listed
expected:
$expected"

exe=grafuri/grafuri.exe
format=$(i686-w64-mingw32-objdump -f "$exe" | sed -n 's/.*file format //p')
[ "$format" = pei-i386 ] || fail "grafuri.exe is $format, not PE32 i386"
i686-w64-mingw32-objdump -h "$exe" | grep -q '\.debug' && fail "grafuri.exe is not stripped"
size=$(stat -c %s "$exe")
[ "$size" -le 102400 ] || fail "grafuri.exe is $size bytes, above 100 KB"
echo "grafuri.exe: PE32 i386, stripped, $size bytes"

head -c 3 grafuri/CITESTE.txt | cmp -s - <(printf '\xef\xbb\xbf') || fail "CITESTE.txt has no BOM"
[ "$(grep -c $'\r$' grafuri/CITESTE.txt)" = "$(wc -l <grafuri/CITESTE.txt)" ] ||
  fail "CITESTE.txt has lines not ended by CR LF"
top=$(head -n 12 grafuri/CITESTE.txt)
grep -qF "grafuri-$version-win32.zip" <<<"$top" || fail "CITESTE.txt does not name grafuri-$version-win32.zip on its first lines"
grep -qF "ghid.html" <<<"$top" || fail "CITESTE.txt does not name ghid.html on its first lines"
echo "CITESTE.txt: UTF-8 with BOM, CR LF, names the package and the guide"

page=grafuri/antrenament.html
[ "$(grep -o '"varianta":' "$page" | wc -l)" = 60 ] || fail "antrenament.html does not hold 60 tests"
grep -qF -- '--antrenament --teste 60 --samanta 2027</code>' "$page" ||
  fail "antrenament.html does not name the command that made it"
if grep -qiE '(src|href)=|url\(|@import' "$page"; then
  fail "antrenament.html asks for another file"
fi
echo "antrenament.html: 60 tests, nothing asked from elsewhere"

"$here/guide_checks.sh" grafuri/ghid.html "$here/../../docs" "$version"

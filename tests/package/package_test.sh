#!/usr/bin/env bash
# The Windows package as users get it: unpacked into a fresh folder, it holds exactly the
# files it should; grafuri.exe is a stripped 32-bit (PE32, i386) program of at most 100 KB
# that carries its version; every lesson graph is accepted by the programs' own reader (the
# packaged grafuri-fisa.exe reads it as "Citire" does); and the packaged grafuri.exe starts on
# the packaged RuriDU.in, paints, and ends with exit code 0 when closed.
# Runs under the Wine that GRAFURI_WINE chooses, with an X display.
# Usage: package_test.sh grafuri-1.0-win32.zip window_probe.exe folder
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
zip=$(realpath "$1") probe=$(realpath "$2") folder=$3
wine_run="$here/../../scripts/wine-run.sh"
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
cmake -E tar xf "$zip"

fail() { echo "package: $*" >&2; exit 1; }

listed=$(find . -type f | sort | tr '\n' ' ')
expected="./grafuri/CITESTE.txt ./grafuri/RuriDU.in ./grafuri/exemple/ciclu.in \
./grafuri/exemple/clasic.in ./grafuri/exemple/egale.in ./grafuri/exemple/insule.in \
./grafuri/exemple/limita.in ./grafuri/exemple/lucrat.in ./grafuri/exemple/zece.in \
./grafuri/grafuri-fisa.exe ./grafuri/grafuri.exe "
[ "$listed" = "$expected" ] || fail "contents: $listed"

exe=grafuri/grafuri.exe
format=$(i686-w64-mingw32-objdump -f "$exe" | sed -n 's/.*file format //p')
[ "$format" = pei-i386 ] || fail "grafuri.exe is $format, not PE32 i386"
i686-w64-mingw32-objdump -h "$exe" | grep -q '\.debug' && fail "grafuri.exe is not stripped"
size=$(stat -c %s "$exe")
[ "$size" -le 102400 ] || fail "grafuri.exe is $size bytes, above 100 KB"
echo "grafuri.exe: PE32 i386, stripped, $size bytes"

version=$("$wine_run" "$probe" version "$exe" | tr -d '\r')
echo "$version"
expected_version='Translation=0418 1250
ProductName=grafuri
ProductVersion=1.0.0.0
FileDescription=Grafuri neorientate ponderate
FileVersion=1.0.0.0'
[ "$version" = "$expected_version" ] || fail "version resource of grafuri.exe"

head -c 3 grafuri/CITESTE.txt | cmp -s - <(printf '\xef\xbb\xbf') || fail "CITESTE.txt has no BOM"
[ "$(grep -c $'\r$' grafuri/CITESTE.txt)" = "$(wc -l <grafuri/CITESTE.txt)" ] ||
  fail "CITESTE.txt has lines not ended by CR LF"

for lesson in grafuri/exemple/*.in; do
  "$wine_run" grafuri/grafuri-fisa.exe "$lesson" page.html </dev/null >/dev/null ||
    fail "the packaged grafuri-fisa.exe refuses $lesson"
done
echo "every lesson graph accepted"

"$here/../e2e/screenshot.sh" "$exe" "$probe" grafuri "$folder/grafuri.png"

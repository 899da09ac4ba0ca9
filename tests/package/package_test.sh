#!/usr/bin/env bash
# The Windows package as users get it, unpacked into a fresh folder. First what needs no Wine
# (unpacked_checks.sh): exactly the files it should hold, grafuri.exe stripped, 32-bit and
# small, CITESTE.txt and the self-contained guide. Then under Wine: grafuri.exe carries the
# version of project(VERSION); every graph of exemple/ is accepted by the programs' own reader
# (the packaged grafuri-fisa.exe reads it as "Citire" does); and the packaged grafuri.exe
# starts on the packaged RuriDU.in, paints, and ends with exit code 0 when closed.
# Runs under the Wine that GRAFURI_WINE chooses, with an X display.
# Usage: package_test.sh grafuri-VERSION-win32.zip window_probe.exe folder VERSION file...
# (the files beside the programs, by their path in grafuri/)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
zip=$(realpath "$1") probe=$(realpath "$2") folder=$3 package_version=$4
shift 4
wine_run="$here/../../scripts/wine-run.sh"
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
cmake -E tar xf "$zip"

fail() { echo "package: $*" >&2; exit 1; }

"$here/unpacked_checks.sh" . "$package_version" "$@"

# The resource's four numbers: those project(VERSION) leaves out are 0.
IFS=. read -r major minor patch tweak <<<"$package_version"
resource_version="$major.${minor:-0}.${patch:-0}.${tweak:-0}"

exe=grafuri/grafuri.exe
version=$("$wine_run" "$probe" version "$exe" | tr -d '\r')
echo "$version"
expected_version="Translation=0418 1250
ProductName=grafuri
ProductVersion=$resource_version
FileDescription=Grafuri neorientate ponderate
FileVersion=$resource_version"
[ "$version" = "$expected_version" ] || fail "version resource of grafuri.exe"

for lesson in grafuri/exemple/*.in; do
  "$wine_run" grafuri/grafuri-fisa.exe "$lesson" page.html </dev/null >/dev/null ||
    fail "the packaged grafuri-fisa.exe refuses $lesson"
done
echo "every lesson graph accepted"

"$here/../e2e/screenshot.sh" "$exe" "$probe" grafuri "$folder/grafuri.png"

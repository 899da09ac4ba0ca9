#!/usr/bin/env bash
# The Windows package as users get it, unpacked into a fresh folder.
#   package_test.sh --files ZIP FOLDER VERSION FILE...   what needs no Wine (unpacked_checks.sh):
#       exactly the files it should hold (FILE...: those beside the programs, by their path in
#       grafuri/), grafuri.exe stripped, 32-bit and small, CITESTE.txt and the self-contained
#       guide
#   package_test.sh --programs ZIP FOLDER VERSION window_probe.exe   under the Wine that
#       GRAFURI_WINE chooses, with an X display: grafuri.exe carries the version of
#       project(VERSION); every graph of exemple/ is accepted by the programs' own reader (the
#       packaged grafuri-fisa.exe reads it as "Citire" does); and the packaged grafuri.exe
#       starts on the packaged RuriDU.in, paints, and ends with exit code 0 when closed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
part=$1 zip=$(realpath "$2") folder=$3 package_version=$4
shift 4
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
cmake -E tar xf "$zip"

fail() { echo "package: $*" >&2; exit 1; }

if [ "$part" = --files ]; then
  exec "$here/unpacked_checks.sh" . "$package_version" "$@"
fi
[ "$part" = --programs ] || fail "unknown part $part"
probe=$(realpath "$1")
wine_run="$here/../../scripts/wine-run.sh"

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

# One run of the packaged grafuri-fisa.exe reads every graph of exemple/ (a task every graph
# meets, checked against the folder): each Wine start costs seconds where the machine emulates.
lessons=$(ls grafuri/exemple/*.in | wc -l)
printf 'varfuri >= 0\n' >sarcina.txt
summary=$("$wine_run" grafuri/grafuri-fisa.exe --verifica sarcina.txt grafuri/exemple </dev/null |
          tr -d '\r' | tail -n 1)
[ "$summary" = "Fisiere verificate: $lessons; indeplinesc sarcina: $lessons; nu o indeplinesc: 0; nu au putut fi citite: 0" ] ||
  fail "the packaged grafuri-fisa.exe does not read every lesson graph: $summary"
echo "every lesson graph accepted ($lessons)"

"$here/../e2e/screenshot.sh" "$exe" "$probe" grafuri "$folder/grafuri.png"

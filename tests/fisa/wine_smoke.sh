#!/usr/bin/env bash
# The Windows grafuri-fisa.exe under Wine on the lesson graph: the path printed, a page with
# both totals; a missing graph file refused with exit code 1 and no page; the graph file
# named again, another way, as the page refused and left as it was.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 graph=$2 folder=$3
wine_run="$here/../../scripts/wine-run.sh"
rm -rf "$folder"
mkdir -p "$folder"
cp "$graph" "$folder/lectie.txt"
cd "$folder"

printed=$("$wine_run" "$exe" lectie.txt </dev/null | tr -d '\r')
[ "$printed" = "lectie.html" ] || { echo "printed: $printed"; exit 1; }
totals=$(grep -c 'Costul total al A.P.M. este 30' lectie.html)
[ "$totals" -eq 2 ] || { echo "totals on the page: $totals"; exit 1; }

status=0
"$wine_run" "$exe" lipsa.txt </dev/null 2>err.txt || status=$?
[ "$status" -eq 1 ] || { echo "exit code for a missing file: $status"; exit 1; }
grep -q 'lipsa.txt: Acest fisier nu exista!' err.txt || { cat err.txt; exit 1; }
[ ! -e lipsa.html ]

status=0
"$wine_run" "$exe" lectie.txt '.\LECTIE.TXT' </dev/null 2>err.txt || status=$?
[ "$status" -eq 1 ] || { echo "exit code for the graph file as the page: $status"; exit 1; }
grep -q 'Fisa nu poate fi scrisa peste fisierul grafului!' err.txt || { cat err.txt; exit 1; }
cmp -s lectie.txt "$graph"
echo "grafuri-fisa.exe under Wine: page written, missing file and the graph as page refused"

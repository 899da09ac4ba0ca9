#!/usr/bin/env bash
# The Windows grafuri-fisa.exe under Wine on the lesson graph: the path printed, a page with
# both totals; a missing graph file refused with exit code 1 and no page; the graph file
# named again, another way, as the page refused and left as it was; a name with ș and ț.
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

# A name with ș and ț (in no ANSI code page) reaches the file through the wide command line;
# the page gets the name's UTF-8 on the disk and in its title.
cp "$graph" 'graf_șț.txt'
printed=$("$wine_run" "$exe" 'graf_șț.txt' </dev/null | tr -d '\r')
[ -f 'graf_șț.html' ] || { echo "no page graf_șț.html; printed: $printed"; ls; exit 1; }
grep -q 'graful din fișierul graf_șț.txt' 'graf_șț.html' || { echo "title"; exit 1; }
echo "grafuri-fisa.exe under Wine: page written, missing file and the graph as page refused," \
     "a Romanian name read and written"

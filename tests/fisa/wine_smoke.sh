#!/usr/bin/env bash
# The Windows grafuri-fisa.exe under Wine on the lesson graph: both sheets written and their
# paths printed, the answer key with both totals; a graph file whose name has letters of no
# ANSI code page (ș, ț) read and its sheets written under names that keep them; a missing
# graph file refused with exit code 1 and no page; the graph file named again, another way,
# as the page refused and left as it was; a tree typed as the exam writes it, under a name
# with ă and ț, answered in JSON and its sheets written.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 graph=$2 folder=$3 tree=$4
wine_run="$here/../../scripts/wine-run.sh"
rm -rf "$folder"
mkdir -p "$folder"
cp "$graph" "$folder/lectie.txt"
cd "$folder"

printed=$("$wine_run" "$exe" lectie.txt </dev/null | tr -d '\r')
[ "$printed" = "lectie-barem.html
lectie-elev.html" ] || { echo "printed: $printed"; exit 1; }
totals=$(grep -c 'Costul total al A.P.M. este 30' lectie-barem.html)
[ "$totals" -eq 2 ] || { echo "totals on the answer key: $totals"; exit 1; }
grep -q 'Numele și prenumele' lectie-elev.html || { echo "no worksheet"; exit 1; }

romanian='grafuri-ștefan-ț'
cp "$graph" "$romanian.in"
printed=$(LC_ALL=C.UTF-8 "$wine_run" "$exe" "$romanian.in" </dev/null | tr -d '\r')
[ "$printed" = "$romanian-barem.html
$romanian-elev.html" ] || { echo "printed for $romanian.in: $printed"; exit 1; }
grep -q "<title>Rezolvare: graful din fișierul $romanian.in</title>" "$romanian-barem.html" ||
  { echo "the title does not show the name as it is"; exit 1; }
[ -s "$romanian-elev.html" ]

status=0
"$wine_run" "$exe" lipsa.txt </dev/null 2>err.txt || status=$?
[ "$status" -eq 1 ] || { echo "exit code for a missing file: $status"; exit 1; }
grep -q 'lipsa.txt: Acest fisier nu exista!' err.txt || { cat err.txt; exit 1; }
[ ! -e lipsa-barem.html ] && [ ! -e lipsa-elev.html ]

status=0
"$wine_run" "$exe" lectie.txt '.\LECTIE.TXT' </dev/null 2>err.txt || status=$?
[ "$status" -eq 1 ] || { echo "exit code for the graph file as the page: $status"; exit 1; }
grep -q 'Fisa nu poate fi scrisa peste fisierul grafului!' err.txt || { cat err.txt; exit 1; }
cmp -s lectie.txt "$graph"
typed='arbore-tați-ăla'
cp "$tree" "$typed.txt"
json=$(LC_ALL=C.UTF-8 "$wine_run" "$exe" --json "$typed.txt" </dev/null | tr -d '\r')
grep -q '^"tip":"arbore",$' <<<"$json" || { echo "no tree read: $json"; exit 1; }
grep -q '^"niveluri":\[\[5\],\[2,3\],\[4,6,7,8\],\[1\]\],$' <<<"$json" ||
  { echo "the tree's levels: $json"; exit 1; }
printed=$(LC_ALL=C.UTF-8 "$wine_run" "$exe" "$typed.txt" </dev/null | tr -d '\r')
[ "$printed" = "$typed-barem.html
$typed-elev.html" ] || { echo "printed for $typed.txt: $printed"; exit 1; }
grep -q 'Rădăcina arborelui (vârful al cărui tată este 0): <span class="raspuns">5</span>' "$typed-barem.html" ||
  { echo "no root on the tree's answer key"; exit 1; }
echo "grafuri-fisa.exe under Wine: both sheets written, a name with ș and ț, missing file and the graph as page refused, a typed tree read"

#!/usr/bin/env bash
# grafuri-fisa.exe --verifica under Wine, started the way a teacher without a terminal starts
# it: through verifica.bat beside the exe, with the task file and the folder dropped on it.
# Checks the Windows folder listing: the .in and .txt files (any letter case) in name order,
# a folder with a graph file's name refused in its row, other files left out.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 bat=$2 folder=$3
wine_run="$here/../../scripts/wine-run.sh"
rm -rf "$folder"
mkdir -p "$folder/pachet" "$folder/clasa/x.in"
cp "$exe" "$folder/pachet/grafuri-fisa.exe"
cp "$bat" "$folder/pachet/verifica.bat"
cd "$folder"
printf 'varfuri = 4\r\nconex = da\r\ncost_apm <= 5\r\n' > sarcina.txt
printf '4 5\n1 2 2\n1 3 2\n1 4 5\n2 3 1\n3 4 2\n' > clasa/elev2.in
printf '3 1\n1 2 4\n' > clasa/Bogdan.TXT
printf '4 4\n1 2 3\n2 3 3\n3 4 3\n1 4 3\n' > clasa/elev10.in
printf 'nu este un graf\n' > clasa/notite.md

status=0
printed=$("$wine_run" cmd /c 'pachet\verifica.bat' sarcina.txt clasa </dev/null | tr -d '\r') || status=$?
[ "$status" -eq 0 ] || { echo "exit code: $status"; echo "$printed"; exit 1; }
grep -qx 'clasa\\rezultate.html' <<<"$printed" || { echo "printed: $printed"; exit 1; }
grep -qx 'Fisiere verificate: 4; indeplinesc sarcina: 1; nu o indeplinesc: 2; nu au putut fi citite: 1' \
  <<<"$printed" || { echo "printed: $printed"; exit 1; }
rows=$(grep -o '<td class="nume">[^<]*</td>' clasa/rezultate.html | sed 's/<[^>]*>//g' | tr '\n' ' ')
[ "$rows" = "Bogdan.TXT elev2.in elev10.in x.in " ] || { echo "rows: $rows"; exit 1; }
grep -q 'Acesta este un folder, nu un fisier!' clasa/rezultate.html
echo "verifica.bat and grafuri-fisa.exe --verifica under Wine: report written, rows in name order"

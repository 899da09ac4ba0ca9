#!/usr/bin/env bash
# The package's batch file that makes tests of exam items without a command line, run by
# Wine's cmd beside grafuri-fisa.exe: with its answers given at start (the count, the folder,
# the items, the seed) it writes the four files into "Teste grila" in the user's
# profile; with a count the program refuses and no more answers to read, it asks again a few
# times, gives up with exit code 1 and writes nothing.
#
#   grila_bat.sh EXE BAT FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 bat=$2 folder=$3
source "$here/batch_folder.sh"
batch_folder "$exe" "$bat" "$folder"
tests="$folder/acasa/Teste grila"

# cmd splits a batch file's arguments at commas: the items go between quotes, written here in
# a batch file of the test's own, as a teacher would write them after the name.
printf 'call grila.bat 3 11A "frunze,inaltime" 2024\r\n' >cu-itemi.bat
printed=$(wine cmd /c "set USERPROFILE=$profile&& cu-itemi.bat" </dev/null | tr -d '\r')
grep -q '^Samanta: 2024$' <<<"$printed" || { echo "$printed"; exit 1; }
grep -q '^Gata\.' <<<"$printed" || { echo "$printed"; exit 1; }
listed=$(cd "$tests/11A" && ls | tr '\n' ' ')
[ "$listed" = "barem.html barem.json elevi.html teste.gift " ] || { echo "written: $listed"; exit 1; }
[ "$(grep -c '"tip":"frunze"' "$tests/11A/barem.json")" -ge 1 ] ||
  { echo "no item of the kind asked"; exit 1; }

status=0
printed=$(wine cmd /c "set USERPROFILE=$profile&& grila.bat 0 11B" </dev/null | tr -d '\r') ||
  status=$?
[ "$status" -eq 1 ] || { echo "exit code for a refused count: $status"; echo "$printed"; exit 1; }
[ "$(grep -o 'Cati elevi are clasa' <<<"$printed" | wc -l)" -eq 5 ] || { echo "$printed"; exit 1; }
[ ! -e "$tests/11B" ]
echo "grila.bat under Wine: tests written from the answers given, a refused count given up"

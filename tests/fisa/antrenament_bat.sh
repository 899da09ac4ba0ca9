#!/usr/bin/env bash
# The package's batch file that makes a new practice page without a command line, run by
# Wine's cmd beside grafuri-fisa.exe: it writes a page named by its seed into "Antrenament
# grafuri" in the user's profile, with the tests and the kinds given at start; a second run
# writes another page beside the first; a count the program refuses writes nothing and ends
# with exit code 1.
#
#   antrenament_bat.sh EXE BAT FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 bat=$2 folder=$3
source "$here/batch_folder.sh"
batch_folder "$exe" "$bat" "$folder"
pages="$folder/acasa/Antrenament grafuri"

# cmd splits a batch file's arguments at commas: the kinds go between quotes, written here in
# a batch file of the test's own, as a teacher would write them after the name.
printf 'call antrenament.bat 3 "frunze,inaltime"\r\n' >cu-itemi.bat
for run in 1 2; do
  printed=$(wine cmd /c "set USERPROFILE=$profile&& cu-itemi.bat" </dev/null | tr -d '\r')
  grep -q '^Gata: ' <<<"$printed" || { echo "$printed"; exit 1; }
done
count=0
for page in "$pages"/antrenament-*.html; do
  seed=${page##*/antrenament-}
  seed=${seed%.html}
  grep -qF -- "--antrenament --teste 3 --samanta $seed --itemi &quot;frunze,inaltime&quot;</code>" \
    "$page" || { echo "$page: not the page of its seed"; exit 1; }
  [ "$(grep -o '"tip":"frunze"' "$page" | wc -l)" = 3 ] || { echo "$page: not 3 tests"; exit 1; }
  count=$((count + 1))
done
[ "$count" = 2 ] || { echo "pages written by two runs: $count"; exit 1; }

status=0
printed=$(wine cmd /c "set USERPROFILE=$profile&& antrenament.bat 0" </dev/null | tr -d '\r') ||
  status=$?
[ "$status" -eq 1 ] || { echo "exit code for a refused count: $status"; echo "$printed"; exit 1; }
grep -q '^Pagina nu a fost facuta\.$' <<<"$printed" || { echo "$printed"; exit 1; }
[ "$(ls "$pages" | wc -l)" = 2 ] || { echo "a refused count wrote a page"; exit 1; }
echo "antrenament.bat under Wine: a page per run named by its seed, a refused count writes none"

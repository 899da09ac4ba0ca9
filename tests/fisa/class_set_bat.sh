#!/usr/bin/env bash
# The package's batch file that makes a class set without a command line, run by Wine's cmd
# beside grafuri-fisa.exe, as the package holds them: with its answers given at start it
# writes the set into "Seturi de fise" in the user's profile (which has no Documents folder
# here), under a folder name with ș, which no ANSI code page holds; with a count the program refuses and no more answers to read, it asks again a few
# times, gives up with exit code 1 and writes nothing. (Wine's cmd reads the answers of set /p
# from a pipe or a file all at once, so the questions are not answered here one by one.)
#
#   class_set_bat.sh EXE BAT FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 bat=$2 folder=$3
source "$here/batch_folder.sh"
batch_folder "$exe" "$bat" "$folder"
sets="$folder/acasa/Seturi de fise"

# The profile is set for the batch file by cmd itself (Wine sets its own over the one given in
# the environment); proved first, so that no set ever lands in the real profile.
printf 'echo %%USERPROFILE%%\r\n' >profil.bat
seen=$(wine cmd /c "set USERPROFILE=$profile&& profil.bat" </dev/null | tr -d '\r' | tail -n 1)
[ "$seen" = "$profile" ] || { echo "the profile for the batch file: $seen"; exit 1; }

printed=$(wine cmd /c "set USERPROFILE=$profile&& clasa.bat 3 11A-ștefan 2024" </dev/null | tr -d '\r')
grep -q '^Samanta: 2024$' <<<"$printed" || { echo "$printed"; exit 1; }
grep -q '^Gata\.' <<<"$printed" || { echo "$printed"; exit 1; }
listed=$(cd "$sets/11A-ștefan" && ls | tr '\n' ' ')
expected="barem.html barem.json elevi.html varianta-01.in varianta-02.in varianta-03.in "
[ "$listed" = "$expected" ] || { echo "written: $listed"; exit 1; }

# The vertices given as the fourth answer: every graph of the set has them.
printed=$(wine cmd /c "set USERPROFILE=$profile&& clasa.bat 4 11C 7 8" </dev/null | tr -d '\r')
grep -q '^Samanta: 7$' <<<"$printed" || { echo "$printed"; exit 1; }
for variant in "$sets"/11C/varianta-0*.in; do
  [ "$(head -n 1 "$variant" | tr -d '\r')" = 8 ] || { echo "$variant: $(head -n 1 "$variant")"; exit 1; }
done

status=0
printed=$(wine cmd /c "set USERPROFILE=$profile&& clasa.bat 0 11B" </dev/null | tr -d '\r') ||
  status=$?
[ "$status" -eq 1 ] || { echo "exit code for a refused count: $status"; echo "$printed"; exit 1; }
[ "$(grep -o 'Cati elevi are clasa' <<<"$printed" | wc -l)" -eq 5 ] || { echo "$printed"; exit 1; }
[ ! -e "$sets/11B" ]
echo "clasa.bat under Wine: sets written from the answers given (the vertices too), a refused" \
     "count given up"

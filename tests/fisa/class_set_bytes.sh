#!/usr/bin/env bash
# The class set of seed 2024 against the digest of the files the native build writes: every
# build, native, i686 and x86_64, draws the same graphs and writes the same files. The Windows
# builds write text files with CR LF line ends, as every file of the program there; each line
# is checked to end so, and the digest is taken of the text without the CR.
#
#   class_set_bytes.sh EXE DIGEST FOLDER [wine]
#
# After an intended change of the pages, regenerate the digest from the top folder with
#   rm -rf build/clasa-2024 && build/native/src/grafuri-fisa --clasa 4 --varfuri 5-12 \
#     --samanta 2024 build/clasa-2024 && (cd build/clasa-2024 && sha256sum *) \
#     >tests/data/fisa/clasa-2024.sha256
# and read the difference of the pages before committing it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 digest=$2 folder=$3 runner=${4:-}
run=("$exe")
[ "$runner" = wine ] && run=("$here/../../scripts/wine-run.sh" "$exe")
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"

printed=$("${run[@]}" --clasa 4 --varfuri 5-12 --samanta 2024 clasa </dev/null | tr -d '\r')
expected=$'Folder: clasa\nVariante: 4\nSamanta: 2024'
[ "$printed" = "$expected" ] || { echo "printed: $printed"; exit 1; }
cd clasa

if [ "$runner" = wine ]; then
  for file in *; do
    bare=$(LC_ALL=C grep -c -v $'\r$' "$file" || true)
    [ "$bare" = 0 ] || { echo "$file: $bare lines without CR LF"; exit 1; }
    tr -d '\r' <"$file" >"$file.lf" && mv "$file.lf" "$file"
  done
fi

diff <(ls) <(awk '{print $2}' "$digest" | sort) || { echo "other files than the digest's"; exit 1; }
sha256sum --check --strict "$digest"

#!/usr/bin/env bash
# The class sets of seed 2024 against the digest of the files the native build writes: every
# build, native, i686 and x86_64, draws the same graphs and writes the same files, for each
# kind of set (weighted graphs, directed graphs, rooted trees), for the tests of exam items and
# for the practice page made of them. The Windows builds write text
# files with CR LF line ends, as every file of the program there; each line is checked to end
# so, and the digest is taken of the text without the CR.
#
#   class_set_bytes.sh EXE DIGEST FOLDER [wine]
#
# After an intended change of the pages, regenerate the digest from the top folder with
#   rm -rf build/seturi-2024 && mkdir build/seturi-2024 && (cd build/seturi-2024 && {
#     ../native/src/grafuri-fisa --clasa 4 --varfuri 5-12 --samanta 2024 clasa &&
#     ../native/src/grafuri-fisa --clasa 4 --tip orientat --samanta 2024 orientat &&
#     ../native/src/grafuri-fisa --clasa 4 --tip arbore --samanta 2024 arbore &&
#     ../native/src/grafuri-fisa --grila --clasa 4 --samanta 2024 grila &&
#     mkdir antrenament &&
#     ../native/src/grafuri-fisa --antrenament --teste 4 --samanta 2024 antrenament/pagina.html
#     } >/dev/null &&
#     sha256sum */*) >tests/data/fisa/clasa-2024.sha256
# and read the difference of the pages before committing it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 digest=$2 folder=$3 runner=${4:-}
run=("$exe")
[ "$runner" = wine ] && run=("$here/../../scripts/wine-run.sh" "$exe")
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"

make_set() {
  local name=$1 counted=$2
  shift 2
  local printed
  printed=$("${run[@]}" --clasa 4 "$@" --samanta 2024 "$name" </dev/null | tr -d '\r')
  [ "$printed" = "Folder: $name"$'\n'"$counted: 4"$'\nSamanta: 2024' ] ||
    { echo "printed for $name: $printed"; exit 1; }
}
make_set clasa Variante --varfuri 5-12
make_set orientat Variante --tip orientat
make_set arbore Variante --tip arbore
make_set grila Teste --grila
mkdir antrenament
printed=$("${run[@]}" --antrenament --teste 4 --samanta 2024 antrenament/pagina.html </dev/null |
          tr -d '\r')
[ "$printed" = $'Pagina: antrenament/pagina.html\nTeste: 4\nSamanta: 2024' ] ||
  { echo "printed for the practice page: $printed"; exit 1; }

if [ "$runner" = wine ]; then
  for file in */*; do
    bare=$(LC_ALL=C grep -c -v $'\r$' "$file" || true)
    [ "$bare" = 0 ] || { echo "$file: $bare lines without CR LF"; exit 1; }
    tr -d '\r' <"$file" >"$file.lf" && mv "$file.lf" "$file"
  done
fi

diff <(ls -d */* | sort) <(awk '{print $2}' "$digest" | sort) ||
  { echo "other files than the digest's"; exit 1; }
sha256sum --check --strict "$digest"

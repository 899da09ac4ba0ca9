#!/usr/bin/env bash
# The practice page of grafuri-fisa in headless Chromium (practice_test.js, driven through
# puppeteer-core from the project's npm packages, scripts/node-deps.sh): a page of the default
# mix and one of items with drawings and matrices, each beside the barem.json --grila writes
# for the same seed, and the picture of a phone's screen it leaves in the folder.
#
#   practice_test.sh EXE FOLDER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1 folder=$2
modules=$("$here/../../scripts/node-deps.sh")
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
figures="grad_varf[forma=0],lant_minim[forma=1],parcurgere_df[forma=0],varfuri_terminale[forma=1],frunze"
"$exe" --antrenament --teste 6 --samanta 2027 pagina.html >/dev/null
"$exe" --grila --clasa 6 --samanta 2027 grila >/dev/null
"$exe" --antrenament --itemi "$figures" --teste 8 --samanta 31 figuri.html >/dev/null
"$exe" --grila --itemi "$figures" --clasa 8 --samanta 31 grila-figuri >/dev/null
NODE_PATH=$modules node "$here/practice_test.js" pagina.html grila/barem.json figuri.html \
  grila-figuri/barem.json .

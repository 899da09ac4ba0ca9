#!/usr/bin/env bash
# The repaint of the complete graph and the start-up against the minimal window, for the
# Windows builds named, under the Wine that GRAFURI_WINE chooses (scripts/wine-env.sh).
# Needs an X display.   Usage: window_bench.sh BUILD-FOLDER...
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/wine-env.sh"
prepare_wine_prefix
folder=$(mktemp -d)
cp "$here/../../examples/RuriDU.in" "$folder/"
# Wine's own winepath, so the path is that of the Wine in use.
windows_path() {
  wine winepath.exe -w "$1" | tr -d '\r'
}

for build in "$@"; do
  build=$(realpath "$build")
  echo "-- $(basename "$build") under $(wine --version)"
  (cd "$folder" &&
   wine "$build/tests/win32_bench.exe" paint &&
   wine "$build/tests/win32_bench.exe" startup "$(windows_path "$build/src/grafuri.exe")" \
     "$(windows_path "$build/tests/minimal_window.exe")") | tr -d '\r'
done
rm -rf "$folder"

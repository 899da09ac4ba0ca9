#!/usr/bin/env bash
# Installs the npm packages of the practice page's test (tests/practice/package.json, their
# versions fixed by its package-lock.json) into the project's cache folder, once for each lock
# file, and prints the folder of their node_modules. Debian's Chromium is the browser: none is
# downloaded.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cache="${GRAFURI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/grafuri}"
stamp=$(cat tests/practice/package.json tests/practice/package-lock.json | sha256sum | cut -c1-16)
folder="$cache/node/$stamp"
if [ ! -d "$folder/node_modules/puppeteer-core" ]; then
  echo "node-deps: installing the npm packages of tests/practice into $folder" >&2
  rm -rf "$folder.part"
  mkdir -p "$folder.part"
  cp tests/practice/package.json tests/practice/package-lock.json "$folder.part/"
  (cd "$folder.part" &&
   PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund \
     --cache "$cache/npm-cache" >&2)
  rm -rf "$folder"
  mv "$folder.part" "$folder"
fi
echo "$folder/node_modules"

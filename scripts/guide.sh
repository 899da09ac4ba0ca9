#!/usr/bin/env bash
# Makes the guide, docs/ghid.md, into one page that needs no other file: ghid.html with the
# pictures of docs/ and the print stylesheet docs/ghid.css inside it as data (Debian's pandoc).
#
#   scripts/guide.sh OUTPUT.html
#
# The page is made once for its sources and pandoc's version, and kept in the project's cache
# folder: every build that needs it (the package's, the native tests') copies it from there.
set -euo pipefail
docs=$(cd "$(dirname "${BASH_SOURCE[0]}")/../docs" && pwd)
output=$1
cache="${GRAFURI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/grafuri}/guide"
sum=$({ pandoc --version | head -n 1; cat "$0" "$docs/ghid.md" "$docs/ghid.css" "$docs"/*.png; } |
      sha256sum | cut -c1-16)
kept="$cache/ghid-$sum.html"
if [ ! -f "$kept" ]; then
  mkdir -p "$cache"
  part=$(mktemp "$kept.XXXXXX.part")
  # gfm_auto_identifiers: the headings get the anchors that the guide's table of contents
  # uses, as on the project's web page. A picture that cannot be read is an error.
  (cd "$docs" && pandoc --from=markdown+gfm_auto_identifiers --to=html5 --standalone \
     --self-contained --fail-if-warnings --metadata=lang:ro \
     "--metadata=pagetitle:Ghidul programului Grafuri" --css=ghid.css --output="$part" ghid.md)
  mv -f "$part" "$kept"
fi
cp "$kept" "$output"

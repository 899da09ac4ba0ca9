#!/usr/bin/env bash
# The guide ghid.html printed as a teacher prints it: alone in a folder, with no network, by
# headless Chromium to PDF without headers and footers. Every page is A4 and none is blank;
# every picture of docs/ is printed once, whole, at its own size (a picture that did not load
# prints as nothing); every section of ghid.md is printed, its heading in its place.
# Usage: print_test.sh ghid.html ghid.md docs-folder work-folder
set -euo pipefail
guide=$(realpath "$1") source=$(realpath "$2") docs=$(realpath "$3") folder=$4

fail() { echo "guide print: $*" >&2; exit 1; }

rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
cp "$guide" ghid.html

timeout 180 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --host-resolver-rules="MAP * ~NOTFOUND" --no-pdf-header-footer \
  --user-data-dir="$PWD/chromium" --print-to-pdf="$PWD/ghid.pdf" "file://$PWD/ghid.html" \
  >chromium.log 2>&1 || { cat chromium.log >&2; fail "chromium did not print the page"; }

pages=$(pdfinfo ghid.pdf | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 5 ] || fail "only ${pages:-0} pages"
a4=$(pdfinfo -f 1 -l "$pages" ghid.pdf | grep -c ' size: *594.96 x 841.92 pts (A4)' || true)
[ "$a4" = "$pages" ] || fail "$a4 of $pages pages are A4 portrait"

# Blank: not one dark pixel on the page at 30 dots per inch.
pdftoppm -r 30 -gray ghid.pdf page
for page in page-*.pgm; do
  dark=$(convert "$page" -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)
  [ "$dark" -gt 0 ] || fail "$page is blank"
done

printed=$(pdfimages -list ghid.pdf | awk 'NR > 2 && $3 == "image" {print $4 "x" $5}' | sort)
expected=$(for picture in "$docs"/*.png; do identify -format '%wx%h\n' "$picture"; done | sort)
[ "$printed" = "$expected" ] || fail "pictures printed (width x height):
$printed
pictures of docs/:
$expected"

# The sections' headings, in order, after the table of contents that names them all first.
text=$(pdftotext -enc UTF-8 ghid.pdf - | tr -s '[:space:]' ' ')
mapfile -t headings < <(sed -n 's/^## //p' "$source")
[ "${#headings[@]}" -gt 0 ] || fail "no headings in $source"
[[ "$text" == *"${headings[-1]}"* ]] || fail "the table of contents is not in the printed text"
rest=${text#*"${headings[-1]}"}
for heading in "${headings[@]}"; do
  [[ "$rest" == *"$heading"* ]] || fail "the heading \"$heading\" is not in the printed text, or not in its place"
  rest=${rest#*"$heading"}
done

echo "ghid.html: $pages A4 pages, none blank, $(grep -c . <<<"$printed") pictures printed whole, every section"

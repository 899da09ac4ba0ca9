#!/usr/bin/env bash
# The guide as the package carries it: one page that a browser shows whole with no other file
# and no network. Every src and href holds the data itself or points into the page (an
# in-page link names an id the page has); every picture of docs/ is inside it, byte for byte;
# it names the package of this version.
# Usage: guide_checks.sh ghid.html docs-folder version
set -euo pipefail
guide=$1 docs=$2 version=$3

fail() { echo "guide: $*" >&2; exit 1; }

[ -s "$guide" ] || fail "$guide is missing or empty"

# The page with the data of every data: address left out (its kind stays), so the checks
# below read only markup (base64 text could look like an attribute) and stay fast.
markup=$(sed -E "s/(data:[^,\"' )]*,)[^\"' )]*/\1/g" "$guide")

# Attributes that make a browser load or open something, with the start of their value.
references=$(grep -oiE "(^|[[:space:]])(src|href|srcset|poster|data|action|background|xlink:href)[[:space:]]*=[[:space:]]*(\"[^\"]*\"|'[^']*'|[^[:space:]>]+)" <<<"$markup" |
  sed -E "s/^[[:space:]]*//" || true)
outside=$(grep -viE "^[a-z:]+[[:space:]]*=[[:space:]]*[\"']?(data:|#)" <<<"$references" || true)
[ -z "$outside" ] || fail "references outside the page:
$outside"
css_outside=$(grep -oiE "url\([[:space:]]*[\"']?[^)]{0,40}" <<<"$markup" | grep -viE "url\([[:space:]]*[\"']?data:" || true)
[ -z "$css_outside" ] || fail "stylesheet addresses outside the page:
$css_outside"
grep -qiE '@import' <<<"$markup" && fail "the stylesheet imports another"

# Every picture is inside the page, and every in-page link has its target.
images=$(grep -oiE '<img[^>]*>' <<<"$markup")
[ -n "$images" ] || fail "no pictures"
bad_images=$(grep -viE "src=\"data:image/(png|jpeg|gif|svg\+xml)" <<<"$images" || true)
[ -z "$bad_images" ] || fail "pictures not embedded:
$bad_images"
while read -r target; do
  grep -qF "id=\"$target\"" <<<"$markup" || fail "the link #$target leads nowhere in the page"
done < <(grep -oE 'href="#[^"]*"' <<<"$markup" | sed -E 's/^href="#(.*)"$/\1/' | sort -u)

count=0
for picture in "$docs"/*.png; do
  grep -qFf <(printf 'base64,%s"\n' "$(base64 -w0 "$picture")") "$guide" ||
    fail "$(basename "$picture") of docs/ is not shown in the guide"
  count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no pictures in $docs"

grep -qF "grafuri-$version-win32.zip" "$guide" || fail "the guide does not name grafuri-$version-win32.zip"
echo "ghid.html: self-contained, $(grep -c . <<<"$images") pictures embedded, every one of the $count of docs/ among them"

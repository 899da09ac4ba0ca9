#!/usr/bin/env bash
# Every test of the i686 build under the WoW64 Wine; scripts/test runs it through
# scripts/i686-run.sh. The soak, the longest by far, runs beside the others with an X display
# and a Wine prefix of its own, so that its windows and boxes never meet theirs. Both CTest
# reports follow, the soak's last; fails when either failed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
export GRAFURI_WINE=wow64
source scripts/wine-env.sh
soak_prefix="${GRAFURI_SECOND_WINEPREFIX:-$WINEPREFIX-soak}"

soak_log=$(mktemp)
WINEPREFIX="$soak_prefix" env -u DISPLAY scripts/with-display.sh \
  ctest --preset win32 -R '\.soak$' >"$soak_log" 2>&1 &
soak=$!
status=0
scripts/with-display.sh ctest --preset win32 -E '\.soak$' || status=1
wait "$soak" || status=1
cat "$soak_log"
rm -f "$soak_log"
exit $status

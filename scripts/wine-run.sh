#!/usr/bin/env bash
# Runs a Windows program under the project's Wine (scripts/wine-env.sh), quietly. CTest uses it
# as the emulator of the Windows builds. A test that depends on Wine's metrics names in
# GRAFURI_CALIBRATED_WINE the Wine it was calibrated on: when it fails, that Wine is printed
# beside the one that ran it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
prepare_wine_prefix
if [ -z "${GRAFURI_CALIBRATED_WINE:-}" ]; then
  exec wine "$@"
fi
status=0
wine "$@" || status=$?
if [ $status -ne 0 ]; then
  running=$(wine --version)
  if [ "$running" = "$GRAFURI_CALIBRATED_WINE" ]; then
    echo "wine-run: failed under $running, the Wine these tests were calibrated on" >&2
  else
    echo "wine-run: failed under $running; these tests were calibrated on" \
         "$GRAFURI_CALIBRATED_WINE, whose text widths and repainted regions may differ" >&2
  fi
fi
exit $status

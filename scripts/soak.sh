#!/usr/bin/env bash
# Runs the soak of a Windows build: win32_tests.exe --gtest_filter=Soak* under the Wine that
# GRAFURI_WINE chooses, in a Wine prefix of its own whose windows no window manager manages
# (prepare_soak_prefix of scripts/wine-env.sh), on an X display of its own without one.
#
#   scripts/soak.sh win32_tests.exe
#
# The soak checks the texts of its boxes and the graph's invariants, never where a window
# stands, so it needs no window manager; Wine then draws its own frames and waits for none
# (Wine's X11 driver, Managed=N). That saves the window manager's share of the processor, a
# quarter of the soak's, with the same events, boxes and files.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine-env.sh"
if [ ! -f "$(soak_wine_prefix)/.grafuri-unmanaged" ]; then
  prepare_wine_prefix
  "${WINESERVER:-wineserver}" -w # nothing writes the build's prefix while it is copied
  prepare_soak_prefix
fi
export WINEPREFIX
WINEPREFIX=$(soak_wine_prefix)
GRAFURI_WINDOW_MANAGER=none exec "$here/with-display.sh" "$here/wine-run.sh" "$1" \
  --gtest_filter='Soak*'

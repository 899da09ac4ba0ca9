#!/usr/bin/env bash
# Runs the soak of a Windows build: win32_tests.exe --gtest_filter=Soak* under the Wine that
# GRAFURI_WINE chooses, in a Wine prefix of its own whose windows go to no display at all
# (Wine's null graphics driver; prepare_soak_prefix of scripts/wine-env.sh).
#
#   scripts/soak.sh win32_tests.exe
#
# The soak checks the texts of its boxes, the graph's invariants and the files it saves, never
# what a window shows or where it stands: the same seed gives the same events, boxes, files and
# vertex counts with or without a display. Without one there is no X server to talk to, no
# window manager and no frames to wait for: a fifth less processor time natively, more in the
# i686 virtual machine, where every exchange with the X server is emulated.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/wine-env.sh"
if [ ! -f "$(soak_wine_prefix)/.grafuri-no-display" ]; then
  prepare_wine_prefix
  "${WINESERVER:-wineserver}" -w # nothing writes the build's prefix while it is copied
  prepare_soak_prefix
fi
export WINEPREFIX
WINEPREFIX=$(soak_wine_prefix)
unset DISPLAY WAYLAND_DISPLAY
exec "$here/wine-run.sh" "$1" --gtest_filter='Soak*'

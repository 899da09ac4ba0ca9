#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, even where there is a desktop (the tests'
# windows never meet the user's, nor those of another test command): starts Xvfb on the first
# free display number (Xvfb picks it, so two of these started together never share one) with
# the fvwm window manager (without one, Wine waits about 2 s on every window change), and stops
# both after. Only scripts/run shows its window on the user's desktop. GRAFURI_SCREEN=WIDTHxHEIGHT
# chooses the display's size (default 1280x1024).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${GRAFURI_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
xvfb=$!
fvwm_pid=""
cleanup() {
  [ -z "$fvwm_pid" ] || kill "$fvwm_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
# Xvfb writes the number once it takes connections (in emulation that can take seconds).
for _ in $(seq 600); do
  [ -s "$number" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$number")"
rm -f "$number"
if [ "$DISPLAY" = : ]; then
  echo "with-display: Xvfb did not start" >&2
  exit 1
fi
# A resource database on the display, with one entry nobody reads: where there is none, Xlib
# looks for ~/.Xdefaults files again on every lookup, and Wine makes thousands of them (in the
# i686 machine, whose home folder is a network share, that made the soak 40 % slower).
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'grafuri.display:\tXvfb\n')"
fvwm -f "$here/fvwm.conf" >/dev/null 2>&1 &
fvwm_pid=$!
# The command starts only once fvwm manages the display (it then names its check window on the
# root): a window made before that would be reparented under the tests' feet, moved and
# repainted whole. On a busy machine fvwm can take seconds to get there.
fvwm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
for _ in $(seq 600); do
  fvwm_ready && break
  kill -0 "$fvwm_pid" 2>/dev/null || break # fvwm ended: no use waiting
  sleep 0.1
done
if ! fvwm_ready; then
  echo "with-display: the fvwm window manager did not start on $DISPLAY" >&2
  exit 1
fi
status=0
"$@" || status=$?
exit $status

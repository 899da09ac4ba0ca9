#!/usr/bin/env bash
# Every test of the i686 build that starts an i686 program, under the Wine of the way
# scripts/i686-run.sh takes (the WoW64 Wine, or the 32-bit Wine under qemu-i386); scripts/test
# runs it through scripts/i686-run.sh, and the tests that need no 32-bit code (label "host":
# the package's files) on the host itself. The soak, the longest by far, runs beside the others
# without a display, in a Wine prefix of its own (scripts/soak.sh), so that its windows and
# boxes never meet theirs. The other tests' lines come as they run, the soak's report after
# them; fails when either failed.
#
#   scripts/i686/tests.sh [--set-up-only]
#
# The soak takes a fresh seed on every run (GRAFURI_SOAK_SEED, when set, instead), so that its
# 5,000 events are not the first 5,000 of the x86_64 build's sequence. --set-up-only stops
# before the first program of the build: both prefixes made, and Wine's cmd (a 64-bit program
# under the WoW64 Wine, a 32-bit one under qemu-i386) run on a virtual display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
export GRAFURI_WINE=wow64
source scripts/wine-env.sh
started=$SECONDS

# Both prefixes, before any test (in the virtual machine both come ready from
# scripts/i686/guest-prefix.sh); the soak's as a copy of the other.
prepare_wine_prefix
prepare_soak_prefix

if [ "${1:-}" = --set-up-only ]; then
  # In the virtual machine, the shared tree is read-only but for build/ and the cache.
  if [ -n "${GRAFURI_I686_MACHINE:-}" ]; then
    for folder in build "$GRAFURI_CACHE"; do
      touch "$folder/.i686-write-test" && rm "$folder/.i686-write-test"
    done
    if touch scripts/.i686-write-test 2>/dev/null; then
      rm -f scripts/.i686-write-test
      echo "i686 set-up: the virtual machine can write to the shared tree outside build/" >&2
      exit 1
    fi
    echo "i686 set-up: the shared tree is read-only in the virtual machine but for build/ and the cache"
  fi
  # Where the Wine server is not kept running (the direct way), it and Wine's desktop process
  # end before the display does, so they do not see it break.
  timeout --foreground --kill-after=10 600 scripts/with-display.sh bash -c \
    'wine cmd /c exit 0 && { [ -n "${GRAFURI_I686_MACHINE:-}" ] || "$WINESERVER" -w; }' </dev/null
  echo "i686 set-up: both Wine prefixes ready; Wine's cmd ran under $(wine --version)" \
       "on a virtual display ($((SECONDS - started)) s)"
  exit 0
fi

# Under qemu-i386 every start of Wine's server and its services (eight programs) is translated
# anew: one server, with its services, serves every test of the build's prefix, as in the
# virtual machine (scripts/i686/guest-prefix.sh), and ends with this script.
if [ "${GRAFURI_I686_WAY:-}" = user ]; then
  "$WINESERVER" -p
  trap '"$WINESERVER" -k 2>/dev/null || true' EXIT
  wine cmd /c exit 0 </dev/null >/dev/null 2>&1
fi

export GRAFURI_SOAK_SEED="${GRAFURI_SOAK_SEED:-$(( $(od -An -N4 -tu4 /dev/urandom) % 2147483647 + 1 ))}"
echo "i686 soak: seed $GRAFURI_SOAK_SEED"
soak_log=$(mktemp)
# In a process group of its own, which ends with this script whatever ends it.
setsid ctest --preset win32 -R '\.soak$' >"$soak_log" 2>&1 &
soak=$!
trap 'kill -TERM -- "-$soak" 2>/dev/null || true; rm -f "$soak_log"
      [ "${GRAFURI_I686_WAY:-}" != user ] || "$WINESERVER" -k 2>/dev/null || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
status=0
scripts/with-display.sh ctest --preset win32 -E '\.soak$' -LE host || status=1
soak_status=0
wait "$soak" || soak_status=1
cat "$soak_log"
if [ $soak_status -ne 0 ]; then
  echo "i686 soak: FAILED with seed $GRAFURI_SOAK_SEED; the same events again:" \
       "GRAFURI_SOAK_SEED=$GRAFURI_SOAK_SEED scripts/i686-run.sh ctest --preset win32 -R 'i686.soak'"
  status=1
fi
echo "i686 tests: $((SECONDS - started)) s"
exit $status

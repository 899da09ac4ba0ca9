#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run command need, but only those
# that are missing, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(cmake ninja-build ccache g++ clang googletest libbenchmark-dev
          g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 xvfb fvwm xauth
          imagemagick x11-utils xdotool librsvg2-bin chromium poppler-utils fonts-dejavu-core
          pandoc patchelf libz-mingw-w64 qemu-system-x86 busybox-static python3-networkx)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs the packages given that are missing.
install_missing() {
  local missing=()
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "install-deps: installing ${missing[*]}"
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"
# The sanitizers' and libFuzzer's runtime of the clang that is installed, whatever its version
# (Debian 12 has clang 14; a later release another).
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev"

# Node.js and npm drive Chromium in the practice page's test: Debian's, where the machine has
# none of its own (a newer nodejs package may be there already, with npm inside it).
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  install_missing nodejs npm
fi
scripts_folder=$(dirname "${BASH_SOURCE[0]}")
"$scripts_folder/node-deps.sh" >/dev/null

# While wine32 is installed, the wine command starts its 32-bit loader first, for 64-bit
# programs too. Where the machine can run 32-bit Linux programs that is as it should be; where
# it cannot, every program under Debian's wine fails, so that loader is tried once here.
wine32_loader=/usr/lib/wine/wine
if [ -x "$wine32_loader" ] && ! WINEDEBUG=-all "$wine32_loader" --version >/dev/null 2>&1; then
  echo "install-deps: wine32 is installed, but this machine cannot run its 32-bit loader" \
       "($wine32_loader), and the wine command fails while it is there: remove it" \
       "(apt-get remove wine32:i386)" >&2
  exit 1
fi

#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run command need, but only those
# that are missing, so a second run costs a few dpkg queries.
set -euo pipefail

packages=(cmake ninja-build g++ clang libclang-rt-14-dev googletest libbenchmark-dev
          g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 xvfb fvwm xauth
          imagemagick x11-utils xdotool librsvg2-bin chromium poppler-utils fonts-dejavu-core
          pandoc patchelf libz-mingw-w64 qemu-system-x86 busybox-static python3-networkx)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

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

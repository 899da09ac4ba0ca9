#!/usr/bin/env bash
# Sets up, in a private folder, a Wine built in WoW64 mode (Debian sid's), which runs the 32-bit
# grafuri.exe inside a 64-bit process without any 32-bit Linux code. Nothing of the system
# changes: its apt sources, apt state, architectures and its own wine stay as they are.
#
#   scripts/wow64-wine.sh         set up (a second run only checks) and print the versions
#
# The folder is ${XDG_CACHE_HOME:-~/.cache}/grafuri/wow64-wine; scripts/wine-env.sh uses it.
# The set-up holds the lock of the cache folder (flock), as scripts/i686-run.sh's virtual
# machine does: a second one waits, then finds the Wine ready.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/sid-packages.sh"

cache="${XDG_CACHE_HOME:-$HOME/.cache}/grafuri"
root="$cache/wow64-wine"
lib="$root/usr/lib/x86_64-linux-gnu"
wine_dir="$lib/wine"

# The versions the i686 tests were calibrated on. sid keeps only its current versions, so the
# day it drops these the current ones are taken instead, and every run says so.
pinned_wine=10.0~repack-12+b1
pinned_common=10.0~repack-12
pinned_libc6=2.43-7

# Prints the Wine and the libc6 of the folder, and a notice when they are not the pinned ones.
report() {
  local wine libc6
  wine=$(sed -n 's/^wine \([^ ]*\) .*/\1/p' "$root/.ready")
  # The libc6 version is recorded at set-up; a folder set up before that has only its ld.so.
  libc6=$(cat "$root/.libc6" 2>/dev/null ||
          "$lib/ld-linux-x86-64.so.2" --version | sed -n '1s/.*(Debian GLIBC \([^)]*\)).*/\1/p')
  echo "wow64-wine: wine $wine (WoW64) with libc6 $libc6 from Debian sid, in $root"
  if [ "$wine" != "$pinned_wine" ] || [ "$libc6" != "$pinned_libc6" ]; then
    echo "wow64-wine: NOTE: the i686 window tests were calibrated on wine $pinned_wine with" \
         "libc6 $pinned_libc6; a failing window test names the Wine that ran it"
  fi
}

step=""
trap 'echo "wow64-wine: FAILED at: $step" >&2' ERR

step="waiting for the lock of $cache"
if sid_folder_ready wow64-wine "$root"; then
  report
  exit 0
fi

step="scratch apt configuration for Debian sid"
work="$cache/wow64-wine-download"
rm -rf "$work" "$root"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/debs" "$root"
write_sid_source "$work/sources.list"
apt_options=(-o "Dir::Etc::sourcelist=$work/sources.list" -o Dir::Etc::sourceparts=/nonexistent
             -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache"
             -o "APT::Architectures::=amd64" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)

step="apt-get update of the sid package list"
apt-get "${apt_options[@]}" update -qq

step="apt-get download of wine 10 (libwine, wine64, wine-common) and sid's libc6"
cd "$work/debs"
if ! apt-get "${apt_options[@]}" download -qq "libwine=$pinned_wine" "wine64=$pinned_wine" \
       "wine-common=$pinned_common" >/dev/null 2>&1; then
  echo "wow64-wine: WARNING: Debian sid no longer serves wine $pinned_wine, which the i686" \
       "window tests were calibrated on: taking its current wine instead"
  rm -f ./*.deb
  apt-get "${apt_options[@]}" download -qq libwine wine64 wine-common
fi
# wine 10 needs a newer glibc than Debian 12's; sid's own goes into the private folder.
if ! apt-get "${apt_options[@]}" download -qq "libc6=$pinned_libc6" >/dev/null 2>&1; then
  echo "wow64-wine: WARNING: Debian sid no longer serves libc6 $pinned_libc6: taking its current one"
  rm -f ./libc6_*.deb
  apt-get "${apt_options[@]}" download -qq libc6
fi

step="unpacking the packages into $root"
for deb in ./*.deb; do
  dpkg-deb -x "$deb" "$root"
done
version=$(dpkg-deb -f libwine_*.deb Version)
dpkg-deb -f libc6_*.deb Version >"$root/.libc6"
cd "$cache"
rm -rf "$work"

step="pointing wine and wineserver at the private loader and libraries"
# An interpreter and a run path of their own; LD_LIBRARY_PATH would also reach every ordinary
# tool that Wine starts. The X11, freetype and other libraries are the system wine's.
for program in wine wineserver; do
  patchelf --set-interpreter "$lib/ld-linux-x86-64.so.2" --force-rpath --set-rpath "$lib" \
    "$wine_dir/$program"
done

step="adding zlib1.dll as a Wine builtin"
# What libwine's own install step does: the DLL from libz-mingw-w64, marked as builtin by the
# 32 bytes "Wine builtin DLL" and 16 zeros at offset 64.
for arch in i386:i686 x86_64:x86_64; do
  target="$wine_dir/${arch%%:*}-windows/zlib1.dll"
  cp "/usr/${arch##*:}-w64-mingw32/lib/zlib1.dll" "$target"
  printf 'Wine builtin DLL\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' |
    dd of="$target" bs=1 seek=64 conv=notrunc status=none
done

step="starting the private wine"
"$wine_dir/wine" --version >/dev/null
echo "wine $version (WoW64)" >"$root/.ready"
echo "wow64-wine: set up"
report

#!/usr/bin/env bash
# Sets up, in a private folder, the 32-bit Wine of Debian sid (wine32 for i386, the same Wine
# version as scripts/wow64-wine.sh) with the 32-bit libraries it needs, and qemu's user-mode
# emulator of sid (static), which translates a 32-bit Linux program on a machine that cannot
# run 32-bit code and passes its system calls to this machine's kernel. Nothing of the system
# changes: no architecture is added, nothing is registered with binfmt_misc.
#
#   scripts/i386-wine.sh         set up (a second run only checks) and print the versions
#
# The folder is ${XDG_CACHE_HOME:-~/.cache}/grafuri/i386-wine:
#   root/    the unpacked packages, the root of the 32-bit programs' file names (qemu -L)
#   qemu-i386
#   bin/     wine and wineserver, the commands scripts/wine-env.sh puts in PATH
# Wine starts every further process through the wine-preloader beside its loader, and its
# server as the wineserver there: both are small scripts that run the 32-bit program under
# qemu-i386 (the server itself as wineserver.elf), since this machine's kernel cannot.
# The set-up holds the lock of the cache folder (flock), as scripts/wow64-wine.sh does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/sid-packages.sh"

cache="${XDG_CACHE_HOME:-$HOME/.cache}/grafuri"
folder="$cache/i386-wine"
root="$folder/root"
wine_dir="$root/usr/lib/i386-linux-gnu/wine"

# The versions the i686 tests were checked with; when sid no longer serves them, its current
# ones are taken instead, and every run says so.
pinned_wine=10.0~repack-12+b1
pinned_qemu=1:11.1.3+ds-1

report() {
  local wine qemu
  read -r wine qemu <"$folder/.ready"
  echo "i386-wine: wine $wine (32-bit) under qemu-i386 $qemu, from Debian sid, in $folder"
  if [ "$wine" != "$pinned_wine" ] || [ "$qemu" != "$pinned_qemu" ]; then
    echo "i386-wine: NOTE: the i686 tests were checked with wine $pinned_wine under qemu-user" \
         "$pinned_qemu; a failing window test names the Wine that ran it"
  fi
}

step=""
trap 'echo "i386-wine: FAILED at: $step" >&2' ERR

step="waiting for the lock of $cache"
if sid_folder_ready i386-wine "$folder"; then
  report
  exit 0
fi

step="scratch apt configuration for Debian sid"
work="$cache/i386-wine-download"
rm -rf "$work" "$folder"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/qemu" "$root" "$folder/bin"
touch "$work/status"
write_sid_source "$work/sources.list"
# An empty package status: apt takes every package wine32 needs, as for an empty i386 system.
apt_common=(-o "Dir::Etc::sourcelist=$work/sources.list" -o Dir::Etc::sourceparts=/nonexistent
            -o "Dir::State::Lists=$work/lists" -o "Dir::State::status=$work/status"
            -o "Dir::Cache=$work/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User=root
            -o APT::Install-Recommends=0)
apt_i386=("${apt_common[@]}" -o APT::Architecture=i386 -o "APT::Architectures::=i386")
apt_amd64=("${apt_common[@]}" -o APT::Architecture=amd64 -o "APT::Architectures::=amd64")

step="apt-get update of the sid package lists (i386 and amd64)"
apt-get "${apt_i386[@]}" -o "APT::Architectures::=amd64" update -qq

step="apt-get download of wine32 and the 32-bit libraries it needs"
if ! apt-get "${apt_i386[@]}" install --download-only -y -qq "wine32=$pinned_wine" \
       "libwine=$pinned_wine" >/dev/null 2>&1; then
  echo "i386-wine: WARNING: Debian sid no longer serves wine $pinned_wine: taking its current" \
       "wine32 instead"
  apt-get "${apt_i386[@]}" install --download-only -y -qq wine32 libwine >/dev/null
fi

step="apt-get download of qemu-user (static)"
cd "$work/qemu"
if ! apt-get "${apt_amd64[@]}" download -qq "qemu-user=$pinned_qemu" >/dev/null 2>&1; then
  echo "i386-wine: WARNING: Debian sid no longer serves qemu-user $pinned_qemu: taking its" \
       "current one instead"
  apt-get "${apt_amd64[@]}" download -qq qemu-user
fi

step="unpacking the packages into $root"
for deb in "$work"/cache/archives/*.deb; do
  dpkg-deb -x "$deb" "$root"
done
wine_version=$(dpkg-deb -f "$work"/cache/archives/libwine_*.deb Version)
qemu_version=$(dpkg-deb -f qemu-user_*.deb Version)
dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -xO ./usr/bin/qemu-i386 >"$folder/qemu-i386"
chmod +x "$folder/qemu-i386"
cd "$cache"
rm -rf "$work"

step="the 32-bit libraries' search path"
# sid's packages live under /usr only; the programs ask for /lib/ld-linux.so.2 and search the
# folders that ld.so.cache names, which must be these, not this machine's /lib32.
for link in lib bin sbin; do
  ln -s "usr/$link" "$root/$link"
done
echo 'include /etc/ld.so.conf.d/*.conf' >"$root/etc/ld.so.conf"
ldconfig -r "$root"

step="adding zlib1.dll as a Wine builtin"
# What libwine's own install step does (see scripts/wow64-wine.sh).
cp /usr/i686-w64-mingw32/lib/zlib1.dll "$wine_dir/i386-windows/zlib1.dll"
printf 'Wine builtin DLL\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' |
  dd of="$wine_dir/i386-windows/zlib1.dll" bs=1 seek=64 conv=notrunc status=none

step="the commands that run Wine's programs under qemu-i386"
qemu=("$folder/qemu-i386" -L "$root")
# The preloader's variable tells the loader it need not start itself again.
printf '#!/bin/sh\nWINELOADERNOEXEC=1 exec %q %q %q "$@"\n' "${qemu[@]}" >"$wine_dir/wine-preloader"
mv "$wine_dir/wineserver" "$wine_dir/wineserver.elf"
printf '#!/bin/sh\nexec %q %q %q %q "$@"\n' "${qemu[@]}" "$wine_dir/wineserver.elf" \
  >"$wine_dir/wineserver"
# The first start of the loader reads its options (--version), then goes on through the
# preloader.
printf '#!/bin/sh\nexec %q %q %q %q "$@"\n' "${qemu[@]}" "$wine_dir/wine" >"$folder/bin/wine"
chmod +x "$wine_dir/wine-preloader" "$wine_dir/wineserver" "$folder/bin/wine"
ln -s "$wine_dir/wineserver" "$folder/bin/wineserver"

step="starting the private wine"
[ "$("$folder/bin/wine" --version)" = "wine-${wine_version%%~*} (debian $wine_version)" ]
echo "$wine_version $qemu_version" >"$folder/.ready"
echo "i386-wine: set up"
report

#!/usr/bin/env bash
# Sourced by the job of the i686 virtual machine (which stops at the first failure): the WoW64
# Wine environment with a prefix in the machine's memory (on the shared 9p file system wineboot
# takes three times as long). The prefix is made once and kept as a tar file in the cache, only
# once it is ready; Wine's own DLLs, which wineboot copies into it (1.1 GB), are kept there as
# links to the originals. A failing step stops the job with its name.
step=""
trap 'echo "i686 machine: FAILED at: $step" >&2' ERR
export GRAFURI_WINE=wow64 WINEPREFIX=/tmp/wineprefix-i686
source "$(dirname "${BASH_SOURCE[0]}")/../wine-env.sh"
step="reading the version of the WoW64 Wine"
version=$(sed 's/[^a-zA-Z0-9.]/_/g' "$GRAFURI_CACHE/wow64-wine/.ready")
saved="$GRAFURI_CACHE/wineprefix-i686-$version.tar"

# Replaces each file of a prefix folder that has the name and size of one of Wine's by a link
# to it (in one pass: every process costs much in emulation).
link_wine_copies() {
  local folder=$1 originals=$2
  { stat -c 'copy %s %n' "$folder"/*; stat -c 'original %s %n' "$originals"/*; } |
    awk '{ name = $3; sub(".*/", "", name) }
         $1 == "copy" { size[name] = $2 }
         $1 == "original" && size[name] == $2 { print $3 }' |
    xargs -r ln -sf -t "$folder"
}

if [ -f "$saved" ]; then
  step="unpacking the saved prefix $saved (delete it to make it again)"
  tar -xf "$saved" -C /tmp
  [ -f "$WINEPREFIX/.grafuri-ready" ]
else
  step="making the Wine prefix (wineboot)"
  prepare_wine_prefix
  step="linking Wine's own DLLs in the prefix"
  windows="$WINEPREFIX/drive_c/windows"
  link_wine_copies "$windows/system32" "$wow64_wine/x86_64-windows"
  link_wine_copies "$windows/syswow64" "$wow64_wine/i386-windows"
  step="saving the prefix in the cache"
  part=$(mktemp "$saved.XXXXXX.part")
  tar -cf "$part" -C /tmp wineprefix-i686
  mv "$part" "$saved"
fi

# The soak's prefix, for the program that runs beside the others (scripts/i686/tests.sh): a
# copy takes seconds, a wineboot minutes.
step="copying the prefix for the soak"
export GRAFURI_SOAK_WINEPREFIX="$WINEPREFIX-soak"
prepare_soak_prefix

# One Wine server, with Wine's own services, for the whole job: starting them again for each
# program costs ten seconds and more in emulation.
step="starting the Wine server"
"$WINESERVER" -p
wine cmd /c exit 0 </dev/null >/dev/null 2>&1
trap - ERR

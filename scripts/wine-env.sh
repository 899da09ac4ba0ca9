#!/usr/bin/env bash
# The Wine environment of the project, sourced by every script that starts a Windows program.
# GRAFURI_WINE chooses the Wine: "system" (the default: Debian's wine 8, which runs the x86_64
# build) or "wow64" (the Wine of the i686 build: the private WoW64 Wine of scripts/wow64-wine.sh,
# or, when scripts/i686-run.sh takes the user way (GRAFURI_I686_WAY=user), the 32-bit Wine of
# scripts/i386-wine.sh under qemu-i386). Each has a prefix of its own under build/, unless
# WINEPREFIX is already set.
#
#   source scripts/wine-env.sh; prepare_wine_prefix; wine program.exe
wine_env_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export GRAFURI_CACHE="${GRAFURI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/grafuri}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ "${GRAFURI_WINE:-system}" = wow64 ] && [ "${GRAFURI_I686_WAY:-}" = user ]; then
  # The i686 build on a machine without 32-bit code: the 32-bit Wine of scripts/i386-wine.sh,
  # its programs and its server translated by qemu's user mode (a 32-bit prefix of its own).
  i386_wine="$GRAFURI_CACHE/i386-wine/bin"
  export WINELOADER="$i386_wine/wine" WINESERVER="$i386_wine/wineserver" WINEARCH=win32
  export PATH="$i386_wine:$PATH"
  export WINEPREFIX="${WINEPREFIX:-$wine_env_dir/../build/wineprefix-i686-user}"
elif [ "${GRAFURI_WINE:-system}" = wow64 ]; then
  wow64_wine="$GRAFURI_CACHE/wow64-wine/usr/lib/x86_64-linux-gnu/wine"
  export WINELOADER="$wow64_wine/wine" WINESERVER="$wow64_wine/wineserver"
  export PATH="$wow64_wine:$PATH"
  export WINEPREFIX="${WINEPREFIX:-$wine_env_dir/../build/wineprefix-i686}"
else
  export WINEPREFIX="${WINEPREFIX:-$wine_env_dir/../build/wineprefix}"
fi

# Creates the prefix once (10 s natively), with crash dialogs turned off so a crashing test
# fails at once instead of waiting for its time limit. It is marked ready only when every step
# has succeeded; a failing step is named, and the prefix is made again next time.
prepare_wine_prefix() {
  [ -f "$WINEPREFIX/.grafuri-ready" ] && return 0
  if [ "${GRAFURI_WINE:-system}" = wow64 ] && [ ! -x "$WINELOADER" ]; then
    if [ "${GRAFURI_I686_WAY:-}" = user ]; then
      echo "wine-env: the 32-bit Wine is not set up; run scripts/i386-wine.sh" >&2
    else
      echo "wine-env: the WoW64 Wine is not set up; run scripts/wow64-wine.sh" >&2
    fi
    return 1
  fi
  mkdir -p "$WINEPREFIX" || return 1
  wine_prefix_step "wineboot -i" wine wineboot -i &&
    wine_prefix_step "turning off the crash dialog" \
      wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f &&
    wine_prefix_step "waiting for the Wine server" "${WINESERVER:-wineserver}" -w &&
    touch "$WINEPREFIX/.grafuri-ready"
}

# A step of prepare_wine_prefix, quiet, with a time limit of half an hour (a wineboot takes
# minutes in emulation); when it fails, its name and why, and the prefix's programs are ended.
wine_prefix_step() {
  local name=$1 status=0
  shift
  timeout --foreground --kill-after=10 1800 "$@" >/dev/null 2>&1 || status=$?
  [ $status -eq 0 ] && return 0
  if [ $status -eq 124 ]; then
    echo "wine-env: FAILED at: $name in $WINEPREFIX (timed out after 1800 s)" >&2
  else
    echo "wine-env: FAILED at: $name in $WINEPREFIX (exit code $status)" >&2
  fi
  "${WINESERVER:-wineserver}" -k >/dev/null 2>&1 || true
  return 1
}

# The prefix of the soak (scripts/soak.sh): a copy of the build's prefix whose windows go to
# no display at all (Wine's null graphics driver), made once. GRAFURI_SOAK_WINEPREFIX names it
# (default WINEPREFIX-soak).
# The build's prefix must be idle: nothing may write it while it is copied.
soak_wine_prefix() {
  echo "${GRAFURI_SOAK_WINEPREFIX:-$WINEPREFIX-soak}"
}
prepare_soak_prefix() {
  local soak_prefix
  soak_prefix=$(soak_wine_prefix)
  [ -f "$soak_prefix/.grafuri-no-display" ] && return 0
  prepare_wine_prefix || return 1
  rm -rf "$soak_prefix"
  cp -a "$WINEPREFIX" "$soak_prefix" || return 1
  # The registry value as Wine itself writes it (HKCU\Software\Wine\Drivers, Graphics =
  # null); Wine reads user.reg when its server starts.
  printf '\n[Software\\\\Wine\\\\Drivers] 1797145029\n"Graphics"="null"\n' \
    >>"$soak_prefix/user.reg" && touch "$soak_prefix/.grafuri-no-display"
}

#!/usr/bin/env bash
# Sourced by scripts/wow64-wine.sh and scripts/i386-wine.sh, which each unpack packages of
# Debian sid into a folder of the cache, without touching the system's apt state. NAME is the
# script's name in its messages, FOLDER the folder, which holds .ready once it is set up.

# Succeeds when FOLDER is ready. Otherwise takes the lock of the cache (flock, held by the
# i686 virtual machine too; a second job waits), and succeeds when another job set FOLDER up
# meanwhile; fails when it is this job's to set up, the lock held.
sid_folder_ready() {
  local name=$1 folder=$2 cache
  cache=$(dirname "$folder")
  [ -f "$folder/.ready" ] && return 0
  mkdir -p "$cache"
  exec 9>"$cache/lock"
  if ! flock -n 9; then
    echo "$name: waiting for another job that uses $cache"
    flock 9
  fi
  [ -f "$folder/.ready" ]
}

# Writes to FILE the apt source of Debian sid, on the mirror this machine uses.
write_sid_source() {
  local mirror
  mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)\/*$/\1/p' \
             /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
  mirror=${mirror:-http://deb.debian.org/debian}
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror sid main" >"$1"
}

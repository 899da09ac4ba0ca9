#!/usr/bin/env bash
# Runs a command in which the programs of the i686 build run: under the WoW64 Wine
# (scripts/wow64-wine.sh) directly where this machine can execute 32-bit code, otherwise under
# the 32-bit Wine translated by qemu's user mode (scripts/i386-wine.sh), or, when asked for,
# under the WoW64 Wine inside a small virtual machine that can execute 32-bit code. Its exit
# code is the command's.
#
#   scripts/i686-run.sh COMMAND [ARGUMENTS...]
#   scripts/i686-run.sh --way      prints the way it would take: direct or user
#
# GRAFURI_I686_PATH=direct, =user or =machine takes that way whatever this machine can do
# (without 32-bit code the direct way fails at the first 32-bit program, after everything
# before it); the user way and the machine run everywhere;
# GRAFURI_I686_TIMEOUT limits the virtual machine's run (default 3600 s: above every time limit
# of the tests it runs, below the 90 minutes of a CI run).
#
# WoW64 Wine runs 32-bit code natively, in the 32-bit code segment of a 64-bit process. Some
# machines of this project's kind have no such segment (a far jump to it faults), and no Wine
# can run 32-bit code there natively. On those the 32-bit Wine runs under qemu-i386, which
# translates its code and passes its system calls to this machine's kernel: about three times
# slower than natively. The virtual machine is the other way there (and the one qemu-i386
# could not replace, should a Wine or qemu version break it): qemu with software emulation of
# a whole machine that has the segment, Debian 12's kernel, an initramfs of our own (scripts/i686/init), and this
# machine's file tree shared as its root, read-only but for the folders a job writes (the
# project's build/ and the cache), so the command sees the same files, tools and build folders.
# Emulating a whole machine makes it about ten times slower.
#
# The virtual machine runs in a process group of its own, which this script ends on any exit
# or signal: it never outlives the command that started it. It holds the lock of the cache
# folder (flock) from its set-up until it has stopped: a second one waits for the first.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
project=$(dirname "$here")
export GRAFURI_CACHE="${GRAFURI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/grafuri}"
export GRAFURI_WINE=wow64
mkdir -p "$GRAFURI_CACHE"

# The probe, named after its source, so that a changed source has a new one (built under a
# name of its own, then moved, so that two runs can build it at once).
source_sum=$(sha256sum <"$here/i686/compat-mode-probe.c" | cut -c1-16)
probe="$GRAFURI_CACHE/compat-mode-probe-$source_sum"
if [ ! -x "$probe" ]; then
  gcc -O1 -o "$probe.$$.part" "$here/i686/compat-mode-probe.c"
  mv -f "$probe.$$.part" "$probe"
fi
way=${GRAFURI_I686_PATH:-}
case "$way" in
  direct | user | machine) ;;
  "") if ("$probe"; exit $?) >/dev/null 2>&1; then way=direct; else way=user; fi ;;
  *)
    echo "i686-run: GRAFURI_I686_PATH is \"$way\"; use direct, user or machine" >&2
    exit 2 ;;
esac
if [ "${1:-}" = --way ]; then
  echo "$way"
  exit 0
fi

# scripts/wine-env.sh takes the 32-bit Wine for the user way.
export GRAFURI_I686_WAY=$way
if [ "$way" = user ]; then
  "$here/i386-wine.sh" >/dev/null
  if [ -n "${GRAFURI_I686_PATH:-}" ]; then
    echo "i686-run: the 32-bit Wine under qemu's user mode (GRAFURI_I686_PATH=user)"
  else
    echo "i686-run: no 32-bit code segment on this machine: the 32-bit Wine under qemu's" \
         "user mode"
  fi
  exec "$@"
fi
"$here/wow64-wine.sh" >/dev/null
if [ "$way" = direct ]; then
  if [ -n "${GRAFURI_I686_PATH:-}" ]; then
    echo "i686-run: the direct way (GRAFURI_I686_PATH=direct)"
  else
    echo "i686-run: this machine runs 32-bit code: the direct way"
  fi
  exec "$@"
fi
echo "i686-run: the virtual machine (GRAFURI_I686_PATH=machine)"

exec 9>"$GRAFURI_CACHE/lock"
if ! flock -n 9; then
  echo "i686-run: waiting for another virtual machine that uses $GRAFURI_CACHE"
  flock 9
fi

vm="$GRAFURI_CACHE/i686-vm"
step=""
trap 'echo "i686-run: FAILED at: $step" >&2' ERR
# The folders of jobs that were killed outright, whose machines are long gone.
[ ! -d "$vm" ] || find "$vm" -maxdepth 1 -name 'run.*' -mmin +1440 -exec rm -rf {} +

# The kernel and the modules of the shared file system, from Debian 12's current kernel
# package, unpacked once into the cache.
if [ ! -f "$vm/vmlinuz" ]; then
  step="downloading Debian 12's kernel package"
  rm -rf "$vm" && mkdir -p "$vm/download"
  kernel=$(apt-cache depends linux-image-amd64 | sed -n 's/.*Depends: \(linux-image-[^ ]*\)/\1/p')
  if ! (cd "$vm/download" && apt-get download -qq -o APT::Sandbox::User=root "$kernel"); then
    apt-get update -qq
    kernel=$(apt-cache depends linux-image-amd64 | sed -n 's/.*Depends: \(linux-image-[^ ]*\)/\1/p')
    (cd "$vm/download" && apt-get download -qq -o APT::Sandbox::User=root "$kernel")
  fi
  step="unpacking the kernel"
  dpkg-deb --fsys-tarfile "$vm"/download/*.deb |
    tar -x -C "$vm/download" --wildcards './boot/vmlinuz-*' '*/virtio*.ko' '*/9p*.ko' \
      '*/netfs.ko' '*/fscache.ko'
  mkdir -p "$vm/modules"
  find "$vm/download" -name '*.ko' -exec mv {} "$vm/modules/" \;
  mv "$vm"/download/boot/vmlinuz-* "$vm/vmlinuz.part"
  rm -rf "$vm/download"
  mv "$vm/vmlinuz.part" "$vm/vmlinuz"
fi

# The folders the job writes, shared writable on their own; the rest of the tree is read-only.
# Those that lie in /tmp, which the machine's own /tmp would hide, are shared into it by name.
step="choosing the shared folders"
mkdir -p "$project/build"
writable=("$project/build" "$GRAFURI_CACHE")
shared_tmp=""
for folder in "$PWD" "${writable[@]}"; do
  case "$folder" in
    *[[:space:],]*)
      echo "i686-run: cannot share a folder whose name has spaces or commas: $folder" >&2
      exit 1 ;;
    /tmp/*)
      # Each folder of /tmp once, however many of the folders lie in it.
      top=$(echo "$folder" | cut -d/ -f1-3)
      case ",$shared_tmp," in
        *",$top,"*) ;;
        *) shared_tmp="${shared_tmp:+$shared_tmp,}$top" ;;
      esac ;;
  esac
done
shares=()
for index in "${!writable[@]}"; do
  shares+=(-virtfs "local,path=${writable[$index]},mount_tag=rw$index,security_model=passthrough,id=rw$index,multidevs=remap")
done

# Stops the virtual machine, if it still runs, and removes the job's folder (with its
# initramfs, the job and the machine's status): on any exit or signal.
machine="" console=""
stop_machine() {
  local status=$?
  # Whoever read the output may be gone already: writing to it must not end this script.
  trap '' PIPE
  trap - EXIT HUP INT TERM
  if [ -n "$machine" ] && kill -TERM -- "-$machine" 2>/dev/null; then
    for _ in $(seq 50); do
      kill -0 "$machine" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$machine" 2>/dev/null || true
    echo "i686-run: stopped the virtual machine" >&2 || true
  fi
  [ -z "$console" ] || kill "$console" 2>/dev/null || true
  [ -z "$run" ] || rm -rf "$run"
  exit "$status"
}
run=""
trap stop_machine EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
run=$(mktemp -d "$vm/run.XXXXXX")

step="building the initramfs"
initramfs="$run/initramfs"
mkdir -p "$initramfs"/{bin,modules,proc,sys,dev,newroot}
cp /bin/busybox "$initramfs/bin/busybox"
cp "$vm"/modules/*.ko "$initramfs/modules/"
cp "$here/i686/init" "$initramfs/init"
(cd "$initramfs" && find . | busybox cpio -o -H newc 2>/dev/null) | gzip -1 >"$run/initrd.gz"

# The job: the caller's folder and its GRAFURI_ and CTEST_ variables, the WoW64 Wine with a
# prefix in the machine's memory (scripts/i686/guest-prefix.sh), then the command. It stops at
# the first failure, and writes its status on any exit.
step="writing the job"
{
  echo '#!/bin/bash'
  echo 'set -eo pipefail'
  printf 'status_file=%q\n' "$run/status"
  echo 'trap '\''echo $? >"$status_file"'\'' EXIT'
  echo 'export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin'
  printf 'export HOME=%q LANG=C.UTF-8 GRAFURI_I686_MACHINE=1\n' "$HOME"
  export -p | grep -E '^declare -x (GRAFURI_|CTEST_|CI=)' || true
  printf 'source %q\n' "$here/i686/guest-prefix.sh"
  printf 'cd %q\n' "$PWD"
  # Through cat, so Wine writes to a pipe and not to the machine's serial console.
  printf '%q ' "$@"
  echo '2>&1 | cat'
} >"$run/job.sh"

# A processor without AVX, whose emulation costs more than its SSE equivalents (about 10 % on
# the window tests), and without SMAP, which qemu 7.2 gets wrong for a far return to 32-bit
# code (the guest kernel sees a page fault). panic=5 ends the machine at once on a kernel panic
# (with -no-reboot a reboot stops qemu). The machine's output comes line by line. Should this
# script be killed outright, the parent's death signal still ends the machine (setpriv).
step="running the virtual machine"
limit=${GRAFURI_I686_TIMEOUT:-3600}
mkfifo "$run/console"
sed -u 's/\r$//' <"$run/console" &
console=$!
setsid setpriv --pdeathsig TERM timeout --kill-after=10 "$limit" \
  qemu-system-x86_64 -nodefaults -no-user-config \
  -display none -serial stdio -no-reboot -accel tcg,thread=multi -smp 2 -m 4096 -cpu Nehalem \
  -kernel "$vm/vmlinuz" -initrd "$run/initrd.gz" \
  -append "console=ttyS0 quiet loglevel=1 panic=5 mitigations=off grafuri_job=$run/job.sh grafuri_rw=$(IFS=,; echo "${writable[*]}")${shared_tmp:+ grafuri_tmp=$shared_tmp}" \
  -virtfs local,path=/,mount_tag=hostroot,security_model=passthrough,id=hostroot,multidevs=remap,readonly=on \
  "${shares[@]}" </dev/null >"$run/console" 2>&1 &
machine=$!
machine_status=0
wait "$machine" || machine_status=$?
machine=""
wait "$console" || true
console=""

trap - ERR
if [ "$machine_status" -eq 124 ]; then
  echo "i686-run: timed out after $limit s (GRAFURI_I686_TIMEOUT); the machine was stopped"
  exit 124
fi
if [ ! -s "$run/status" ]; then
  echo "i686-run: the machine stopped without a status (qemu's exit code: $machine_status)"
  exit 125
fi
status=$(cat "$run/status")
echo "i686-run: the job in the virtual machine ended with status $status"
exit "$status"

#!/usr/bin/env bash
# Runs a command in which the programs of the i686 build run under the WoW64 Wine
# (scripts/wow64-wine.sh): directly where this machine can execute 32-bit code, otherwise
# inside a small virtual machine that can. Its exit code is the command's.
#
#   scripts/i686-run.sh COMMAND [ARGUMENTS...]
#
# WoW64 Wine runs 32-bit code natively, in the 32-bit code segment of a 64-bit process. Some
# machines of this project's kind have no such segment (a far jump to it faults), and no Wine
# can run 32-bit code there. On those the command runs in a virtual machine under qemu with
# software emulation: Debian 12's kernel, an initramfs of our own (scripts/i686/init), and this
# machine's whole file tree shared as its root, so the command sees the same files, tools and
# build folders. Emulation makes it about ten times slower.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export GRAFURI_CACHE="${GRAFURI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/grafuri}"
export GRAFURI_WINE=wow64
"$here/wow64-wine.sh" >/dev/null
mkdir -p "$GRAFURI_CACHE"

probe="$GRAFURI_CACHE/compat-mode-probe"
[ -x "$probe" ] || gcc -O1 -o "$probe" "$here/i686/compat-mode-probe.c"
if ("$probe"; exit $?) >/dev/null 2>&1; then
  exec "$@"
fi

vm="$GRAFURI_CACHE/i686-vm"
step=""
trap 'echo "i686-run: FAILED at: $step" >&2' ERR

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

step="building the initramfs"
initramfs="$vm/initramfs"
rm -rf "$initramfs" && mkdir -p "$initramfs"/{bin,modules,proc,sys,dev,newroot}
cp /bin/busybox "$initramfs/bin/busybox"
cp "$vm"/modules/*.ko "$initramfs/modules/"
cp "$here/i686/init" "$initramfs/init"
(cd "$initramfs" && find . | busybox cpio -o -H newc 2>/dev/null) | gzip -1 >"$vm/initrd.gz"

# The job: the caller's folder and its GRAFURI_ and CTEST_ variables, the WoW64 Wine with a
# prefix in the machine's memory (scripts/i686/guest-prefix.sh), then the command.
step="writing the job"
run=$(mktemp -d "$vm/run.XXXXXX")
{
  echo '#!/bin/bash'
  echo 'export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin'
  printf 'export HOME=%q LANG=C.UTF-8\n' "$HOME"
  export -p | grep -E '^declare -x (GRAFURI_|CTEST_|CI=)' || true
  printf 'source %q\n' "$here/i686/guest-prefix.sh"
  printf 'cd %q\n' "$PWD"
  # Through cat, so Wine writes to a pipe and not to the machine's serial console.
  printf '%q ' "$@"
  echo '2>&1 | cat'
  printf 'echo "${PIPESTATUS[0]}" >%q\n' "$run/status"
} >"$run/job.sh"

# The machine has a /tmp of its own: the caller's folder and the cache, where they lie in /tmp,
# are shared into it by name.
shared_tmp=""
for folder in "$PWD" "$GRAFURI_CACHE"; do
  case "$folder" in
    *[[:space:],]*)
      echo "i686-run: cannot share a folder whose name has spaces or commas: $folder" >&2
      exit 1 ;;
    /tmp/*) shared_tmp="${shared_tmp:+$shared_tmp,}$(echo "$folder" | cut -d/ -f1-3)" ;;
  esac
done

# A processor without AVX, whose emulation costs more than its SSE equivalents (about 10 % on
# the window tests), and without SMAP, which qemu 7.2 gets wrong for a far return to 32-bit
# code (the guest kernel sees a page fault).
step="running the virtual machine"
echo "i686-run: no 32-bit code segment on this machine: running in a virtual machine (qemu)"
timeout 7200 qemu-system-x86_64 -nodefaults -no-user-config -display none -serial stdio \
  -no-reboot -accel tcg,thread=multi -smp 2 -m 4096 -cpu Nehalem \
  -kernel "$vm/vmlinuz" -initrd "$vm/initrd.gz" \
  -append "console=ttyS0 quiet loglevel=0 mitigations=off grafuri_job=$run/job.sh${shared_tmp:+ grafuri_tmp=$shared_tmp}" \
  -virtfs local,path=/,mount_tag=hostroot,security_model=passthrough,id=hostroot,multidevs=remap \
  </dev/null | tr -d '\r'
status=$(cat "$run/status" 2>/dev/null || echo 125)
rm -rf "$run"
trap - ERR
exit "$status"

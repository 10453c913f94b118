#!/usr/bin/env bash
# Builds ZAB and runs its tests inside a fresh Debian root, to try it on a
# newer (or older) Debian and its Qt than the machine's own.
#
#   tools/test_in_debian_root.sh [SUITE [COMMAND...]]
#
# SUITE is a Debian suite or code name: trixie (Debian 13, the default),
# testing, sid, bookworm. COMMAND runs in the copy of the source inside the
# root; the default, ./zab.sh test, installs the packages, builds and runs
# every test. Needs root (it asks sudo otherwise) and debootstrap (installed
# when missing). The root is made under ${ZAB_ROOT_PARENT:-/var/tmp} and
# removed at exit, unless KEEP_ROOT=1. MIRROR sets the Debian mirror.
#
# ZAB_ROOT=<folder> keeps one root there instead, made when missing (or left
# half-made) and reused as it is otherwise, with what was installed in it and
# its compiler cache: the CI's build on the newer Qt takes seconds, not the
# minutes of a new root. One run at a time uses it; it is not
# upgraded: remove the folder to have it made anew.
set -euo pipefail

suite=${1:-trixie}
[ $# -gt 0 ] && shift
command=("$@")
[ ${#command[@]} -gt 0 ] || command=(./zab.sh test)
mirror=${MIRROR:-http://deb.debian.org/debian}
src=$(cd "$(dirname "$0")/.." && pwd)

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=MIRROR,KEEP_ROOT,ZAB_ROOT_PARENT,ZAB_ROOT "$0" "$suite" "${command[@]}"
fi
if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
fi

if [ -n "${ZAB_ROOT:-}" ]; then
  root=$(realpath -m "$ZAB_ROOT")
  mkdir -p "$(dirname "$root")"
  exec 9>"$root.lock"
  flock 9
  KEEP_ROOT=1
else
  root=$(mktemp -d "${ZAB_ROOT_PARENT:-/var/tmp}/zab-root-$suite.XXXXXX")
fi
ready="$root/.zab-root-ready"
mounted=()
cleanup() {
  local i p
  # Whatever still runs inside the root goes first, or it keeps writing
  # into what is being removed.
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -KILL "${p#/proc/}" 2>/dev/null
  done
  sleep 1
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  if [ "${KEEP_ROOT:-0}" = 1 ]; then
    echo "root kept: $root"
  else
    # Never past the root's own file system, whatever is still mounted.
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

mount_in() { # type-or-bind source target [options]
  mkdir -p "$root/$3"
  if [ "$1" = bind ]; then
    mount --bind "$2" "$root/$3"
  else
    mount -t "$1" ${4:+-o "$4"} "$2" "$root/$3"
  fi
  mounted+=("$root/$3")
}

if [ -f "$ready" ] && [ "$(cat "$ready")" = "$suite" ]; then
  echo "== reusing the $suite root in $root"
else
  echo "== making a $suite root in $root"
  # What a broken run left: its mounts first, and never past the root's
  # own file system.
  awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r m; do umount -l "$m" || true; done
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
  debootstrap --variant=minbase --include=ccache "$suite" "$root" "$mirror"
  echo "$suite" >"$ready"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_in proc proc /proc
mount_in bind /dev /dev
mount_in devpts devpts /dev/pts newinstance,ptmxmode=0666
# The engine's renderers share memory through /dev/shm.
mount_in tmpfs shm /dev/shm mode=1777
mount_in tmpfs tmp /tmp mode=1777

echo "== copying the source"
rm -rf --one-file-system "$root/src"
mkdir -p "$root/src"
tar -C "$src" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -C "$root/src" -xf -

echo "== running: ${command[*]}"
set +e
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c 'cd /src && "$@"; rc=$?
    echo "== Debian $(cat /etc/debian_version), Qt $(dpkg-query -W -f="\${Version}" "libqt6core6*" 2>/dev/null | head -c 40)," \
      "$(grep -a -o -m1 "Chrome/[0-9][0-9.]*" /usr/lib/*/libQt6WebEngineCore.so.6 2>/dev/null | head -1)"
    exit $rc' bash "${command[@]}"
rc=$?
set -e
echo "== exit code $rc"
exit $rc

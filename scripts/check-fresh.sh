#!/usr/bin/env bash
# Runs the README's test command as a new user would, on a fresh minimal Debian:
#   scripts/check-fresh.sh RELEASE [REF]     RELEASE: bookworm (Qt 6.4) or trixie (Qt 6.8)
# Builds a minimal chroot of RELEASE under /tmp once (debootstrap; later runs reuse it), copies it
# to a throw-away machine, clones REF (default: main) of this repository into it and runs
# scripts/test.sh there. Downloaded packages are kept between runs, installed ones are not.
# Prints the test summary and exits with the test command's result. Needs root.
set -euo pipefail

release=${1:-}
ref=${2:-main}
case "$release" in
  bookworm | trixie) ;;
  *) echo "usage: $0 bookworm|trixie [REF]" >&2; exit 2 ;;
esac
if [[ $(id -u) -ne 0 ]]; then
  exec sudo -- "$0" "$@"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
repo=$(git -C "$root" rev-parse --path-format=absolute --git-common-dir)
commit=$(git -C "$root" rev-parse --verify "$ref^{commit}")
work=/tmp/zelvo-fresh
base=$work/$release-base        # debootstrap's result, never changed after it completes
machine=$work/$release-machine  # the copy one run uses
cache=$work/$release-apt-cache  # downloaded .deb files, shared by the runs
log=$work/$release.log
mkdir -p "$work" "$cache/partial"

if ! command -v debootstrap >/dev/null 2>&1; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

started=$SECONDS
if [[ ! -f $base/.complete ]]; then
  echo "check-fresh: debootstrap $release (once) into $base"
  rm -rf "$base"
  debootstrap --variant=minbase --cache-dir="$cache" "$release" "$base" http://deb.debian.org/debian \
    >"$work/$release-debootstrap.log" 2>&1 || {
    tail -20 "$work/$release-debootstrap.log" >&2
    exit 1
  }
  touch "$base/.complete"
fi

mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${mounts[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
bind() {  # bind SOURCE TARGET-in-machine [options]
  mkdir -p "$machine$2"
  mount --bind "$1" "$machine$2"
  mounts+=("$machine$2")
}

# A run that was killed may have left its mounts: never delete through one.
awk -v m="$machine/" 'index($2 "/", m) == 1 { print $2 }' /proc/mounts | sort -r | while read -r mp; do
  umount -l "$mp"
done
if awk -v m="$machine/" 'index($2 "/", m) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
  echo "check-fresh: $machine still has mounts; not removing it" >&2
  exit 1
fi
rm -rf "$machine"
cp -a "$base" "$machine"
cp /etc/resolv.conf "$machine/etc/resolv.conf"
mount -t proc proc "$machine/proc" && mounts+=("$machine/proc")
mount -t sysfs sysfs "$machine/sys" && mounts+=("$machine/sys")
bind /dev /dev
bind /dev/pts /dev/pts
mount -t tmpfs tmpfs "$machine/dev/shm" && mounts+=("$machine/dev/shm")
bind "$cache" /var/cache/apt/archives

# The committed tree only: a clone, as a new user gets it; git itself is not needed inside.
git clone --quiet --no-checkout "$repo" "$machine/root/zelvo-calculator"
git -C "$machine/root/zelvo-calculator" checkout --quiet --detach "$commit"
echo "check-fresh: $release, $(git -C "$root" log -1 --format='%h %s' "$commit")"

set +e
chroot "$machine" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c 'cd /root/zelvo-calculator && scripts/test.sh' >"$log" 2>&1
result=$?
set -e

echo "check-fresh: Debian $(cat "$machine/etc/debian_version"), $(chroot "$machine" g++ --version 2>/dev/null | head -1)," \
  "Qt $(chroot "$machine" dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null)"
# The summary: CTest's closing lines and every failure, or the log's end when it did not get there.
if grep -qE 'tests passed|tests failed' "$log"; then
  grep -E '^== |^[0-9]+% tests|^Total Test time|^The following tests|^[[:space:]]+[0-9]+ - |Failed|error:|ERROR|runtime error|Sanitizer' "$log" | head -60
else
  tail -40 "$log"
fi
echo "check-fresh: $release exit $result after $((SECONDS - started)) s (full log: $log)"
exit $result

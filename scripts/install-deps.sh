#!/usr/bin/env bash
# Installs, only where missing, the Debian packages that building and running need, and with
# --tests those that the tests need too. Quiet when everything is already there. Works as root
# or through sudo.
set -euo pipefail

packages=(
  g++ make cmake               # compiler and build
  qt6-base-dev qt6-base-dev-tools libgl-dev libglx-dev libvulkan-dev   # Qt 6 Widgets (and Qt Test) with its CMake config
  fonts-liberation fonts-dejavu-core   # metric-compatible fonts for the window's design
  xvfb                         # xvfb-run, to start the window on a machine without a display
)
if [[ "${1:-}" == --tests ]]; then
  packages+=(libgtest-dev      # GoogleTest
             tzdata)           # the zones the time tests run under
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}" >/dev/null

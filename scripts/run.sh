#!/usr/bin/env bash
# Builds the calculator (Release) and starts its window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display found: run it on a desktop, or under a virtual one: xvfb-run scripts/run.sh" >&2
  exit 1
fi
exec "$root/build/src/shell/zelvo-calculator" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the calculator (Release) in build/ and starts its window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
# The window needs no test framework: a first configure leaves the tests out (test.sh adds them).
options=()
[[ -f "$root/build/CMakeCache.txt" ]] || options+=(-DBUILD_TESTING=OFF)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target zelvo-calculator -- --no-print-directory >/dev/null
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display found: run the calculator on a desktop, or under a virtual one: xvfb-run scripts/run.sh" >&2
  exit 1
fi
exec "$root/build/src/shell/zelvo-calculator" "$@"

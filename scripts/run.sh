#!/usr/bin/env bash
# Installs what is missing, builds the calculator (the release preset, build/) and starts its window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh"
# The window needs no test framework: a first configure leaves the tests out, and warnings are not
# errors on the user's compiler; what test.sh has set since is kept.
cached() {  # cached VARIABLE DEFAULT: its value in build/'s cache, or DEFAULT
  sed -n "s/^$1:BOOL=//p" "$root/build/CMakeCache.txt" 2>/dev/null | grep . || echo "$2"
}
options=(-DBUILD_TESTING="$(cached BUILD_TESTING OFF)"
  -DZELVO_WARNINGS_AS_ERRORS="$(cached ZELVO_WARNINGS_AS_ERRORS OFF)")
(cd "$root" && cmake --preset release "${options[@]}" >/dev/null &&
  cmake --build --preset release -j"$(nproc)" --target zelvo-calculator -- --no-print-directory >/dev/null)
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display found: run the calculator on a desktop, or under a virtual one: xvfb-run scripts/run.sh" >&2
  exit 1
fi
exec "$root/build/src/shell/zelvo-calculator" "$@"

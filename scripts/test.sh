#!/usr/bin/env bash
# Installs what is missing, builds everything (Release, warnings as errors) in build/ and runs the
# whole test suite headless; then builds it again with AddressSanitizer and UndefinedBehavior-
# Sanitizer in build-asan/ and runs it there too. The exit code is 0 only when both pass.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh" --tests
jobs=$(nproc)

suite() {  # suite PRESET: configures, builds and tests one tree of CMakePresets.json
  (cd "$root" && cmake --preset "$1" >/dev/null &&
    cmake --build --preset "$1" -j"$jobs" -- --no-print-directory >/dev/null &&
    ctest --preset "$1" -j"$jobs")
}

status=0
started=$SECONDS
echo "== Release suite (build/)"
suite release || status=1
echo "== Release build and suite: $((SECONDS - started)) s"

# Leaks are reported too; the suppressions name only frames of Qt and the libraries below it. The
# preset sets the sanitizers' options for the programs that list the tests at build time as well.
echo "== AddressSanitizer and UndefinedBehaviorSanitizer suite (build-asan/)"
# Its warnings are the Release tree's; the instrumented optimiser adds false ones (-Wrestrict).
started=$SECONDS
suite sanitize || status=1
echo "== Sanitized build and suite: $((SECONDS - started)) s"
exit $status

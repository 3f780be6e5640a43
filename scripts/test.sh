#!/usr/bin/env bash
# Installs what is missing, builds everything (Release, warnings as errors) in build/ and runs the
# whole test suite headless; then builds it again with AddressSanitizer and UndefinedBehavior-
# Sanitizer in build-asan/ and runs it there too. The exit code is 0 only when both pass.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-deps.sh" --tests
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

suite() {  # suite BUILD-DIR [cmake options...]
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON "$@" >/dev/null &&
    cmake --build "$dir" -j"$jobs" -- --no-print-directory >/dev/null &&
    (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 300)
}

status=0
started=$SECONDS
echo "== Release suite (build/)"
suite "$root/build" -DZELVO_WARNINGS_AS_ERRORS=ON -DZELVO_SANITIZE=OFF || status=1
echo "== Release build and suite: $((SECONDS - started)) s"

# Leaks are reported too; the suppressions name only frames of Qt and the libraries below it.
# These variables reach the programs that list the tests at build time as well.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== AddressSanitizer and UndefinedBehaviorSanitizer suite (build-asan/)"
# Its warnings are the Release tree's; the instrumented optimiser adds false ones (-Wrestrict).
started=$SECONDS
suite "$root/build-asan" -DZELVO_WARNINGS_AS_ERRORS=OFF -DZELVO_SANITIZE=ON || status=1
echo "== Sanitized build and suite: $((SECONDS - started)) s"
exit $status

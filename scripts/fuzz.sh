#!/usr/bin/env bash
# Fuzzes the number reader, the display formatter and the calculations that read box texts:
#   scripts/fuzz.sh [SECONDS]     each target for SECONDS (default 60), as many at once as there
#                                 are cores
# Builds the libFuzzer programs of fuzz/ with Debian's clang in build-fuzz/ (installing clang
# where missing), runs each with a fixed seed from its corpus in fuzz/corpus/<target>/, and exits
# 0 only when no check failed. A failing input is kept in build-fuzz/artifacts/<target>/: mend
# the fault, then add the input to fuzz/corpus/<target>/ so the test suite replays it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
"$root/scripts/install-deps.sh"

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
install() {
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}
command -v clang++ >/dev/null 2>&1 || install clang
# libFuzzer itself comes with clang's runtime package on newer releases.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  major=$(clang++ -dumpversion | cut -d. -f1)
  install "libclang-rt-$major-dev"
fi

build=$root/build-fuzz  # the fuzz preset's tree
(cd "$root" && cmake --preset fuzz >/dev/null &&
  cmake --build --preset fuzz -j"$(nproc)" -- --no-print-directory >/dev/null)

# The targets run side by side, as many at once as there are cores, each for the same time.
run() {  # run TARGET: fuzzes it, then prints its verdict (and the first lines of a failure)
  local target=$1 corpus=$root/fuzz/corpus/$1
  local work=$build/corpus/$target  # what this machine's runs found, grown run after run
  local artifacts=$build/artifacts/$target/
  mkdir -p "$work" "$artifacts"
  # -timeout: an input that takes longer is a hang; UBSan and ASan end the run on any report.
  if "$build/fuzz/fuzz_$target" -seed=1 -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$artifacts" "$work" "$corpus" >"$build/$target.log" 2>&1; then
    echo "fuzz $target: passed ($(grep -Eo '#[0-9]+' "$build/$target.log" | tail -1 | tr -d '#') runs in $seconds s)"
  else
    echo "fuzz $target: FAILED; input kept in $artifacts (log: $build/$target.log)"
    grep -E 'check failed|ERROR|runtime error|SUMMARY|^  ' "$build/$target.log" | head -20
    return 1
  fi
}

targets=()
for corpus in "$root"/fuzz/corpus/*/; do
  targets+=("$(basename "$corpus")")
done
verdicts=$build/verdicts
rm -rf "$verdicts"
mkdir -p "$verdicts"
slots=$(nproc)
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= slots)); do
    wait -n || true
  done
  { run "$target" >"$verdicts/$target.out" 2>&1 && touch "$verdicts/$target.passed"; } &
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
  cat "$verdicts/$target.out"
  if [[ -e $verdicts/$target.passed ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]

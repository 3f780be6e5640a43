#!/usr/bin/env bash
# Start-up of the calculator window against a bare Qt window, offscreen, in fresh processes.
#   bench/startup.sh [BUILD_DIR] [RUNS] [BASELINE]      (defaults: build, 30)
# BASELINE, another build's startup-bench, adds its window as "before", for a change's effect.
# Prints, per kind, the quartiles of the time from main to the first paint, and the median wall
# time of the whole process (start to exit). The kinds run interleaved, so drift in the machine's
# load hits them alike.
set -euo pipefail
build=${1:-build}
runs=${2:-30}
baseline=${3:-}
bench="$build/bench/startup-bench"
[[ -x "$bench" ]] || { echo "startup.sh: build $bench first" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

kinds=(bare window)
[[ -n "$baseline" ]] && kinds+=(before)
declare -A inner wall
for ((i = 0; i < runs; ++i)); do
  for kind in "${kinds[@]}"; do
    if [[ $kind == before ]]; then command=("$baseline" window); else command=("$bench" "$kind"); fi
    start=$(date +%s%N)
    ms=$("${command[@]}" 2>/dev/null)
    end=$(date +%s%N)
    inner[$kind]+="$ms "
    wall[$kind]+="$(( (end - start) / 1000 )) "
  done
done

quartiles() {  # prints q1 median q3 of the numbers on stdin
  sort -g | awk '{ v[NR] = $1 } END { printf "%.1f %.1f %.1f\n", v[int((NR + 3) / 4)], v[int((NR + 1) / 2)], v[int((3 * NR + 1) / 4)] }'
}
printf "%-7s %28s %22s\n" kind "main to first paint, ms" "whole process, ms"
printf "%-7s %28s %22s\n" "" "q1 / median / q3" "median"
for kind in "${kinds[@]}"; do
  read -r q1 med q3 < <(tr ' ' '\n' <<<"${inner[$kind]}" | grep . | quartiles)
  read -r _ wmed _ < <(tr ' ' '\n' <<<"${wall[$kind]}" | grep . | awk '{ printf "%.3f\n", $1 / 1000 }' | quartiles)
  printf "%-7s %28s %22s\n" "$kind" "$q1 / $med / $q3" "$wmed"
done

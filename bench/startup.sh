#!/usr/bin/env bash
# Start-up of the calculator window against a bare Qt window of its size, in fresh processes.
#   bench/startup.sh [BUILD_DIR] [RUNS] [BASELINE]      (defaults: build, 30)
# On the X display in $DISPLAY when there is one (xvfb-run bench/startup.sh gives one), offscreen
# otherwise. BASELINE, another build's startup-bench, adds its window as "before", for a change's
# effect. The kinds run interleaved, so drift in the machine's load hits them alike. Prints, per
# kind, the quartiles of the time from main to the first paint, the median wall time of the whole
# process and the median peak resident memory; then the window's medians over the bare window's.
set -euo pipefail
build=${1:-build}
runs=${2:-30}
baseline=${3:-}
bench="$build/bench/startup-bench"
[[ -x "$bench" ]] || { echo "startup.sh: build $bench first" >&2; exit 1; }
if [[ -n "${DISPLAY:-}" ]]; then
  export QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi

kinds=(bare window)
[[ -n "$baseline" ]] && kinds+=(before)
declare -A inner wall rss
for ((i = 0; i < runs; ++i)); do
  for kind in "${kinds[@]}"; do
    if [[ $kind == before ]]; then command=("$baseline" window); else command=("$bench" "$kind"); fi
    start=$(date +%s%N)
    read -r ms kib < <("${command[@]}" 2>/dev/null)
    end=$(date +%s%N)
    inner[$kind]+="$ms "
    rss[$kind]+="$kib "
    wall[$kind]+="$(( (end - start) / 1000 )) "
  done
done

quartiles() {  # prints q1 median q3 of the numbers on stdin
  sort -g | awk '{ v[NR] = $1 } END { printf "%.1f %.1f %.1f\n", v[int((NR + 3) / 4)], v[int((NR + 1) / 2)], v[int((3 * NR + 1) / 4)] }'
}
median() {  # median KIND ARRAY-NAME [divisor]
  local -n values=$2
  tr ' ' '\n' <<<"${values[$1]}" | grep . | awk -v d="${3:-1}" '{ printf "%.3f\n", $1 / d }' | quartiles |
    cut -d' ' -f2
}
echo "platform: $QT_QPA_PLATFORM, $runs runs of each kind, interleaved"
printf "%-7s %28s %18s %14s\n" kind "main to first paint, ms" "whole process, ms" "peak RSS, MiB"
printf "%-7s %28s %18s %14s\n" "" "q1 / median / q3" "median" "median"
for kind in "${kinds[@]}"; do
  read -r q1 med q3 < <(tr ' ' '\n' <<<"${inner[$kind]}" | grep . | quartiles)
  printf "%-7s %28s %18s %14s\n" "$kind" "$q1 / $med / $q3" "$(median "$kind" wall 1000)" \
    "$(median "$kind" rss 1024)"
done
ratio() {  # ratio ARRAY-NAME KIND: the kind's median over the bare window's
  awk -v a="$(median "$2" "$1")" -v b="$(median bare "$1")" 'BEGIN { printf "%.2f", a / b }'
}
for kind in "${kinds[@]:1}"; do
  echo "$kind / bare: first paint $(ratio inner "$kind")x, whole process $(ratio wall "$kind")x," \
    "peak RSS $(ratio rss "$kind")x"
done

#!/usr/bin/env bash
# Reachable states of ISCAS'89 circuits: pruvreach (the kit on BuDDy) and
# berkeley-abc side by side, in the same run, with time, ratio and peak memory.
#   bench/pruv/run.sh [path/to/pruvreach] [circuits...]
# A circuit is a name of the folder QUORIN_BENCH_DIR names or a path to a .blif file;
# without circuits, every circuit that folder's reference.tsv counts, then s1423 and s5378.
# Build optimised first (./run demo builds build/release with the test programs).
# Each run is cut after $PRUV_BENCH_TIMEOUT seconds (default 300). Only prints.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
reach=${1:-$here/../../build/release/bin/pruvreach}
shift || true
reach=$(cd "$(dirname "$reach")" && pwd)/$(basename "$reach")
bench=${QUORIN_BENCH_DIR:-}
limit=${PRUV_BENCH_TIMEOUT:-300}
circuits=("$@")
if [ ${#circuits[@]} -eq 0 ]; then
  [ -n "$bench" ] && [ -f "$bench/reference.tsv" ] ||
    { echo "name circuits, or set QUORIN_BENCH_DIR to a folder of circuits with a reference.tsv"; exit 2; }
  # Every circuit the reference table counts, then the two it does not finish.
  while IFS=$'\t' read -r c _ _ _ states _; do
    case $states in ''|*[!0-9]*) continue ;; esac
    circuits+=("$c")
  done <"$bench/reference.tsv"
  circuits+=(s1423 s5378)
fi
resolved=()  # name|path, each path absolute
for c in "${circuits[@]}"; do
  case $c in
    */*|*.blif) blif=$(cd "$(dirname "$c")" && pwd)/$(basename "$c"); c=$(basename "$c" .blif) ;;
    *) blif=$bench/$c.blif ;;
  esac
  [ -f "$blif" ] && resolved+=("$c|$blif") || echo "$c: no file $blif"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # berkeley-abc leaves its history file in the current directory
run() {  # output file, command... ; sets secs and kb ("-" when cut)
  local out=$1; shift
  if /usr/bin/time -f "%e %M" -o "$work/time" timeout "$limit" "$@" >"$out" 2>&1; then
    read -r secs kb < <(tail -1 "$work/time")
  else
    secs="-"; kb="-"
  fi
}
printf '%-8s %12s %10s %9s %10s %9s %9s  %s\n' circuit states steps "kit s" "kit KB" "abc s" "abc KB" "kit/abc"
for entry in "${resolved[@]}"; do
  c=${entry%%|*} blif=${entry#*|}
  run "$work/kit" "$reach" "$blif"
  ksecs=$secs kkb=$kb
  states=$(sed -n 's/^states //p' "$work/kit"); steps=$(sed -n 's/^steps //p' "$work/kit")
  run "$work/abc" berkeley-abc -c "read_blif $blif; strash; reach -y -v -B 1000000000 -F 100000000"
  asecs=$secs akb=$kb
  abc_states=$(sed -n 's/^Reachable states = \([0-9.e+]*\)\..*/\1/p' "$work/abc" | tail -1)
  ratio="-"
  if [ "$ksecs" != "-" ] && [ "$asecs" != "-" ]; then
    ratio=$(awk -v k="$ksecs" -v a="$asecs" 'BEGIN { if (a > 0) printf "%.2f", k / a; else print "-" }')
  fi
  note=""
  [ "$asecs" != "-" ] && [ -n "$abc_states" ] && [ "$abc_states" != "${states:-}" ] && note="  (abc counts $abc_states)"
  printf '%-8s %12s %10s %9s %10s %9s %9s  %s%s\n' "$c" "${states:--}" "${steps:--}" "$ksecs" "$kkb" "$asecs" "$akb" "$ratio" "$note"
done

#!/usr/bin/env bash
# Reachability of the ISCAS'89 circuits of $QUORIN_BENCH_DIR, the hard ones
# (s1423, s5378, s9234) included: the current pruvreach (dynamic reordering on),
# a previous pruvreach (plain, as it always ran, with the same step trace) and berkeley-abc's reach side
# by side in one run, each cut after $PRUV_BENCH_TIMEOUT seconds (default 600).
# Prints per circuit the state count and depth of each, wall-clock time ("-":
# cut or failed) and peak resident memory (of cut runs too), the largest node table the kit reported and the time ratio
# new/previous; the current pruvreach's last finished step with the size of its reached set
# (for a cut run: how far it got). A count no other tool confirms is run again by the current
# pruvreach in the other initial order with reordering off (column "check").
# Only prints, never fails.
#   QUORIN_BENCH_DIR=dir bench/pruv/reach_hard.sh path/to/pruvreach [path/to/previous/pruvreach] [circuits...]
set -uo pipefail
[ -n "${QUORIN_BENCH_DIR:-}" ] || { echo "set QUORIN_BENCH_DIR to the directory of the ISCAS'89 circuits"; exit 0; }
bench=$QUORIN_BENCH_DIR
reach=$(realpath "${1:?usage: reach_hard.sh pruvreach [previous-pruvreach] [circuits...]}")
shift
previous=""
if [ $# -gt 0 ] && [ -x "$1" ]; then previous=$(realpath "$1"); shift; fi
limit=${PRUV_BENCH_TIMEOUT:-600}
circuits=("$@")
if [ ${#circuits[@]} -eq 0 ]; then
  for f in "$bench"/s*.blif; do
    c=$(basename "$f" .blif)
    case $c in s1423|s5378|s9234) ;; *) circuits+=("$c") ;; esac
  done
  circuits+=(s1423 s5378 s9234)
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # berkeley-abc leaves its history file in the current directory
run() {  # output file, command... ; sets secs ("-" when cut or failed) and kb (peak, cut runs too)
  local out=$1; shift
  if /usr/bin/time -f "%e %M" -o "$work/time" timeout "$limit" "$@" >"$out" 2>"$out.err"; then
    read -r secs kb < <(tail -1 "$work/time")
  else
    read -r _ kb < <(tail -1 "$work/time")
    secs="-"
  fi
}
field() { sed -n "s/^$1 //p" "$2"; }
peak_table() {  # largest node table the kit grew to
  sed -n 's/^kit: node table [0-9]* -> \([0-9]*\)$/\1/p' "$1" | sort -n | tail -1
}
printf '%-7s | %-14s %5s %8s %9s %9s %14s | %-14s %5s %8s | %-14s %5s %8s %9s | %6s | %s\n' \
  circuit "states" depth "s" "MB" "table" "step:nodes" "prev states" depth "prev s" "abc states" frames "abc s" "abc MB" "ratio" check
for c in "${circuits[@]}"; do
  blif=$bench/$c.blif
  [ -f "$blif" ] || { echo "$c: no $blif"; continue; }
  run "$work/new" stdbuf -oL "$reach" -r -t 28 "$blif"
  nsecs=$secs nkb=$kb
  states=$(field states "$work/new"); depth=$(field steps "$work/new")
  table=$(peak_table "$work/new.err")
  last=$(sed -n 's/^Step \([0-9]*\):.*reachable \([0-9]*\))$/\1:\2/p' "$work/new" | tail -1)
  psecs="-" pstates="" pdepth=""
  if [ -n "$previous" ]; then
    run "$work/prev" "$previous" -t 12 "$blif"  # the same step trace as the current run
    psecs=$secs
    pstates=$(field states "$work/prev"); pdepth=$(field steps "$work/prev")
  fi
  run "$work/abc" berkeley-abc -c "read_blif $blif; strash; reach -y -v -B 1000000000 -F 100000000"
  asecs=$secs akb=$kb
  astates=$(sed -n 's/^Reachable states = \([0-9.e+]*\)\..*/\1/p' "$work/abc" | tail -1)
  aframes=$(sed -n 's/^Reachability analysis completed after \([0-9]*\) frames.*/\1/p' "$work/abc")
  [ "$asecs" = "-" ] && astates="" aframes=""
  ratio="-"
  if [ "$nsecs" != "-" ] && [ "$psecs" != "-" ]; then
    ratio=$(awk -v n="$nsecs" -v p="$psecs" 'BEGIN { if (p > 0) printf "%.2f", n / p; else print "-" }')
  fi
  check=""
  if [ "$nsecs" != "-" ]; then
    if [ -n "$astates" ]; then
      [ "$astates" = "$states" ] && [ "$aframes" = "$depth" ] && check="= abc" || check="DIFFERS from abc"
    elif [ -n "$pstates" ]; then
      [ "$pstates" = "$states" ] && [ "$pdepth" = "$depth" ] && check="= prev" || check="DIFFERS from prev"
    else
      run "$work/second" "$reach" -o force "$blif"
      s2=$(field states "$work/second"); d2=$(field steps "$work/second")
      if [ "$secs" = "-" ]; then check="second run cut"
      elif [ "$s2" = "$states" ] && [ "$d2" = "$depth" ]; then check="= second order, no reordering (${secs}s)"
      else check="DIFFERS: second order gives $s2 / $d2"; fi
    fi
  fi
  mb() { [ "$1" = "-" ] && echo - || awk -v k="$1" 'BEGIN { printf "%.0f", k / 1024 }'; }
  printf '%-7s | %-14s %5s %8s %9s %9s %14s | %-14s %5s %8s | %-14s %5s %8s %9s | %6s | %s\n' \
    "$c" "${states:--}" "${depth:--}" "$nsecs" "$(mb "$nkb")" "${table:--}" "${last:--}" "${pstates:--}" "${pdepth:--}" "$psecs" \
    "${astates:--}" "${aframes:--}" "$asecs" "$(mb "$akb")" "$ratio" "$check"
done

#!/usr/bin/env bash
# Emission of every output of each circuit: vornek (scenarios for the emitted
# ones) beside berkeley-abc deciding the same outputs one by one (pdr on the
# output's cone), with time, peak memory and the verdict counts of both.
#   bench/pruv/vornek.sh [circuit.blif ...]
# Without arguments: every circuit of $QUORIN_BENCH_DIR. The vornek program is
# $VORNEK, else build/release/bin/vornek (build optimised first). Each run is cut
# after $PRUV_BENCH_TIMEOUT seconds (default 300). Only prints.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
vornek=${VORNEK:-$here/../../build/release/bin/vornek}
limit=${PRUV_BENCH_TIMEOUT:-300}
circuits=()
for c in "$@"; do circuits+=("$(cd "$(dirname "$c")" && pwd)/$(basename "$c")"); done
if [ ${#circuits[@]} -eq 0 ]; then
  if [ -z "${QUORIN_BENCH_DIR:-}" ]; then
    echo "vornek.sh: no circuit named and QUORIN_BENCH_DIR is not set" >&2
    exit 0
  fi
  for c in "$QUORIN_BENCH_DIR"/*.blif; do circuits+=("$c"); done
fi
[ -x "$vornek" ] || { echo "vornek.sh: no vornek program at $vornek (set VORNEK)" >&2; exit 0; }
command -v berkeley-abc >/dev/null || echo "vornek.sh: berkeley-abc not found; its columns stay empty" >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # berkeley-abc leaves its history file in the current directory
run() {  # output file, command... ; sets secs and kb ("-" when cut or failed)
  local out=$1; shift
  if /usr/bin/time -f "%e %M" -o "$work/time" timeout "$limit" "$@" >"$out" 2>&1; then
    read -r secs kb < <(tail -1 "$work/time")
  else
    secs="-"; kb="-"
  fi
}
# The output names of a BLIF file, continuation lines joined.
outputs() {
  awk '{ if (sub(/\\$/, "")) { line = line $0 " "; next } line = line $0; print line; line = "" }' "$1" |
    awk '$1 == ".outputs" { for (i = 2; i <= NF; ++i) print $i }'
}
printf '%-8s %7s %7s | %9s %10s %7s %5s | %9s %10s %5s %5s | %s\n' circuit latches outputs \
  "vornek s" "vornek KB" emitted never "abc s" "abc KB" sat unsat "vornek/abc"
for blif in "${circuits[@]}"; do
  c=$(basename "$blif" .blif)
  rm -rf "$work/run"; mkdir -p "$work/run"; cp "$blif" "$work/run/c.blif"
  mapfile -t outs < <(outputs "$blif")
  latches=$(grep -c '^\.latch' "$blif")
  (cd "$work/run" && run "$work/vornek" "$vornek" -output { "${outs[@]}" } c.blif
   echo "$secs $kb" >"$work/vtime")
  read -r vsecs vkb <"$work/vtime"
  emitted=$(grep -c 'POSSIBLY EMITTED$' "$work/vornek")
  never=$(grep -c 'NEVER EMITTED$' "$work/vornek")
  asecs="-" akb="-" sat="-" unsat="-"
  if command -v berkeley-abc >/dev/null; then
    script=""
    for k in "${!outs[@]}"; do script+="read_blif $blif; strash; cone -O $k -s; pdr; "; done
    run "$work/abc" berkeley-abc -c "$script"
    asecs=$secs akb=$kb
    sat=$(grep -c 'was asserted in frame' "$work/abc")
    unsat=$(grep -c 'Property proved' "$work/abc")
  fi
  ratio="-"
  if [ "$vsecs" != "-" ] && [ "$asecs" != "-" ]; then
    ratio=$(awk -v v="$vsecs" -v a="$asecs" 'BEGIN { if (a > 0) printf "%.2f", v / a; else print "-" }')
  fi
  [ "$vsecs" = "-" ] && emitted="-" never="-"
  printf '%-8s %7s %7s | %9s %10s %7s %5s | %9s %10s %5s %5s | %s\n' "$c" "$latches" "${#outs[@]}" \
    "$vsecs" "$vkb" "$emitted" "$never" "$asecs" "$akb" "$sat" "$unsat" "$ratio"
done

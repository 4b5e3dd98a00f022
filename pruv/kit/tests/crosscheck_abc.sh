#!/usr/bin/env bash
# pruvreach's reachable states and breadth-first steps against berkeley-abc's own
# reachability, run in the same test.
#   crosscheck_abc.sh REACH bench CIRCUIT...
#       circuits CIRCUIT.blif of the folder QUORIN_BENCH_DIR names; without such a
#       folder (with its reference.tsv) the test is skipped: status 77 and the reason
#   crosscheck_abc.sh REACH files FILE.blif...
#       the given circuits
#   crosscheck_abc.sh REACH generate FIRST LAST SIZE WORK [OPTION...]
#       circuits of tests/gen/blifgen.py (with its OPTIONs), seeds FIRST to LAST, SIZE
#       cells, made in WORK; a failure names its seed and leaves its circuit there
# berkeley-abc reads the circuit with its tables rewritten as small gates
# (tests/gen/blif_gates.py): its factoring refuses covers that are tautologies.
set -u
# The kit keeps its models until exit by design; leak reports would be noise.
case "${ASAN_OPTIONS:-}" in *detect_leaks*) ;; *) export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ;; esac
reach=$1 mode=$2
shift 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
gen=$here/../../../tests/gen
command -v berkeley-abc >/dev/null || { echo "berkeley-abc is not installed"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0 checked=0

# check LABEL BLIF: one comparison; leaves failed=1 on a difference.
check() {
  local label=$1 blif=$2 abc abc_states abc_frames out states steps
  python3 "$gen/blif_gates.py" "$blif" "$tmp/gates.blif" || { echo "$label: blif_gates failed"; failed=1; return; }
  if grep -q '^[[:space:]]*\.latch' "$blif"; then
    abc=$(cd "$tmp" && berkeley-abc -c "read_blif $tmp/gates.blif; strash; reach -y -v -B 1000000000 -F 100000000" 2>&1)
    abc_states=$(sed -n 's/^Reachable states = \([0-9]*\)\..*/\1/p' <<<"$abc" | tail -1)
    abc_frames=$(sed -n 's/^Reachability analysis completed after \([0-9]*\) frames.*/\1/p' <<<"$abc")
  else
    abc="no latch" abc_states=1 abc_frames=0  # berkeley-abc has no reachability without latches
  fi
  checked=$((checked + 1))
  if ! out=$("$reach" "$blif" 2>"$tmp/reach.err"); then
    echo "$label: pruvreach failed"; cat "$tmp/reach.err"; failed=1; return
  fi
  states=$(sed -n 's/^states //p' <<<"$out")
  steps=$(sed -n 's/^steps //p' <<<"$out")
  if [ -z "$abc_states" ] || [ -z "$abc_frames" ] || [ "$states" != "$abc_states" ] || [ "$steps" != "$abc_frames" ]; then
    echo "$label: pruvreach '$states' states '$steps' steps, berkeley-abc '$abc_states' states '$abc_frames' frames"
    [ -n "$abc_states" ] || tail -5 <<<"$abc"
    failed=1
  else
    echo "$label: $states states, $steps steps, as berkeley-abc"
  fi
}

case "$mode" in
  bench)
    bench=${QUORIN_BENCH_DIR:-}
    if [ -z "$bench" ] || [ ! -f "$bench/reference.tsv" ]; then
      echo "skipped: QUORIN_BENCH_DIR names no folder of benchmark circuits with a reference.tsv"
      exit 77
    fi
    for circuit in "$@"; do
      [ -f "$bench/$circuit.blif" ] || { echo "$circuit: no $bench/$circuit.blif"; failed=1; continue; }
      check "$circuit" "$bench/$circuit.blif"
    done ;;
  files)
    for blif in "$@"; do check "$(basename "$blif")" "$blif"; done ;;
  generate)
    [ $# -ge 4 ] || { echo "usage: crosscheck_abc.sh REACH generate FIRST LAST SIZE WORK [OPTION...]"; exit 2; }
    first=$1 last=$2 size=$3 work=$4
    shift 4
    rm -rf "$work"; mkdir -p "$work"
    for ((seed = first; seed <= last; seed++)); do
      blif=$work/gen$seed.blif
      python3 "$gen/blifgen.py" "$@" "$seed" "$size" "$blif" || { echo "seed $seed: blifgen failed"; failed=1; continue; }
      before=$failed failed=0
      check "seed $seed (blifgen.py $* $seed $size)" "$blif"
      if [ "$failed" -eq 0 ]; then rm -f "$blif"; else echo "  circuit kept in $blif"; fi
      [ "$before" -eq 1 ] && failed=1
    done ;;
  *) echo "usage: crosscheck_abc.sh REACH bench CIRCUIT... | REACH files FILE.blif... | REACH generate FIRST LAST SIZE WORK [OPTION...]"; exit 2 ;;
esac
echo "$checked circuits checked"
[ "$checked" -gt 0 ] || exit 1
exit $failed

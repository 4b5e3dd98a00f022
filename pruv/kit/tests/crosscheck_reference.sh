#!/usr/bin/env bash
# Reachable-state counts and breadth-first depths of the ISCAS'89 circuits
# against the reference table. The table's frame count is the number of image
# steps berkeley-abc takes before the fixed point, which is pruvreach's "steps":
# the breadth-first steps that found new states (its trace holds one set more,
# the initial states).
#   crosscheck_reference.sh REACH [FOLDER [TABLE]]
# FOLDER holds the circuits (default: the folder QUORIN_BENCH_DIR names), TABLE the
# reference (default FOLDER/reference.tsv). Without a folder and its table the test is
# skipped: status 77 and the reason.
set -u
# The kit keeps its models until exit by design; leak reports would be noise.
case "${ASAN_OPTIONS:-}" in *detect_leaks*) ;; *) export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ;; esac
reach=$1
bench=${2:-${QUORIN_BENCH_DIR:-}}
table=${3:-$bench/reference.tsv}
if [ -z "$bench" ] || [ ! -f "$table" ]; then
  echo "skipped: QUORIN_BENCH_DIR names no folder of benchmark circuits with a reference.tsv"
  exit 77
fi
failed=0 checked=0
while IFS=$'\t' read -r circuit latches inputs outputs states frames; do
  [ "$circuit" = circuit ] && continue
  case $states in ''|*[!0-9]*) continue ;; esac
  out=$("$reach" "$bench/$circuit.blif") || { echo "$circuit: pruvreach failed"; failed=1; continue; }
  got_states=$(sed -n 's/^states //p' <<<"$out")
  got_steps=$(sed -n 's/^steps //p' <<<"$out")
  checked=$((checked + 1))
  if [ "$got_states" != "$states" ] || [ "$got_steps" != "$frames" ]; then
    echo "$circuit: states $got_states steps $got_steps, reference $states states $frames frames"
    failed=1
  fi
done <"$table"
echo "$checked circuits checked"
[ "$checked" -gt 0 ] || exit 1
exit $failed

#!/usr/bin/env bash
# Public-benchmark cross-check of tamrel: on every circuit of $QUORIN_BENCH_DIR
# whose reference.tsv gives a reachable-state count, "tamrel -reach" writes an
# automaton of that many states and "tamrel -reduce" one of no more.
# Exit status 77 (skipped) when QUORIN_BENCH_DIR is not set.
#   tamrel_reference.sh <tamrel> <work dir>
set -u
tamrel=$1 work=$2
if [ -z "${QUORIN_BENCH_DIR:-}" ]; then
  echo "skipped: QUORIN_BENCH_DIR is not set (folder of the public benchmark circuits)"
  exit 77
fi
table=$QUORIN_BENCH_DIR/reference.tsv
if [ ! -f "$table" ]; then echo "no reference table at $table"; exit 1; fi
rm -rf "$work"; mkdir -p "$work"
fail=0 checked=0
states_of() { sed -n 's/^V \([0-9][0-9]*\)$/\1/p' "$1"; }
while IFS=$'\t' read -r circuit latches inputs outputs reachable frames; do
  case $reachable in ''|*[!0-9]*) continue ;; esac
  blif=$QUORIN_BENCH_DIR/$circuit.blif
  [ -f "$blif" ] || { echo "FAIL $circuit: no $blif"; fail=1; continue; }
  if ! "$tamrel" -reach "$blif" -B "$work/$circuit.reach" > "$work/$circuit.reach.log" 2>&1; then
    echo "FAIL $circuit: tamrel -reach failed"; tail -5 "$work/$circuit.reach.log"; fail=1; continue
  fi
  got=$(states_of "$work/$circuit.reach.fc2")
  if [ "$got" != "$reachable" ]; then
    echo "FAIL $circuit: -reach writes V ${got:-none}, reference $reachable"; fail=1; continue
  fi
  if ! "$tamrel" -reduce "$blif" -B "$work/$circuit.reduce" > "$work/$circuit.reduce.log" 2>&1; then
    echo "FAIL $circuit: tamrel -reduce failed"; tail -5 "$work/$circuit.reduce.log"; fail=1; continue
  fi
  classes=$(states_of "$work/$circuit.reduce.fc2")
  if [ -z "$classes" ] || [ "$classes" -gt "$reachable" ] || [ "$classes" -lt 1 ]; then
    echo "FAIL $circuit: -reduce writes V ${classes:-none} for $reachable states"; fail=1; continue
  fi
  echo "ok $circuit: $reachable states, $classes classes"
  checked=$((checked + 1))
done < <(tail -n +2 "$table")
echo "$checked circuits agree"
exit $fail

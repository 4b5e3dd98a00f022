#!/usr/bin/env bash
# Reachable-state counts and breadth-first depths of the ISCAS'89 circuits
# against the reference table. The table's frame count is the number of image
# steps berkeley-abc takes before the fixed point, which is pruvreach's "steps":
# the breadth-first steps that found new states (its trace holds one set more,
# the initial states).
set -u
reach=$1 bench=$2
table=$bench/reference.tsv
[ -f "$table" ] || { echo "no reference table at $table"; exit 1; }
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

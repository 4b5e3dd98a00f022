#!/usr/bin/env bash
# pruvreach under valgrind's memcheck: every circuit of the folder given must run
# without a memory error and give the same counts as without valgrind; with the
# benchmark folder in QUORIN_BENCH_DIR the small ISCAS'89 circuits are also
# checked against its reference table.
#   memcheck_reach.sh valgrind pruvreach circuit_folder
set -u
valgrind=$1 reach=$2 folder=$3 bench=${QUORIN_BENCH_DIR:-}
memcheck() {
  "$valgrind" -q --error-exitcode=99 --leak-check=no --suppressions="$(dirname "${BASH_SOURCE[0]}")/buddy.supp" "$reach" "$1"
}
failed=0 checked=0
for blif in "$folder"/*.blif; do
  plain=$("$reach" "$blif") || { echo "$blif: pruvreach failed"; failed=1; continue; }
  checked_out=$(memcheck "$blif")
  status=$?
  checked=$((checked + 1))
  if [ $status -ne 0 ]; then echo "$blif: memcheck status $status"; failed=1; continue; fi
  [ "$checked_out" = "$plain" ] || { echo "$blif: under valgrind '$checked_out', without '$plain'"; failed=1; }
done
if [ -n "$bench" ] && [ -f "$bench/reference.tsv" ]; then
  for circuit in s27 s208 s298 s386; do
    row=$(awk -F'\t' -v c="$circuit" '$1 == c { print $5 " " $6 }' "$bench/reference.tsv")
    [ -n "$row" ] || continue
    out=$(memcheck "$bench/$circuit.blif")
    status=$?
    checked=$((checked + 1))
    if [ $status -ne 0 ]; then echo "$circuit: memcheck status $status"; failed=1; continue; fi
    got="$(sed -n 's/^states //p' <<<"$out") $(sed -n 's/^steps //p' <<<"$out")"
    [ "$got" = "$row" ] || { echo "$circuit: states and steps $got, reference $row"; failed=1; }
  done
fi
echo "$checked circuits checked under memcheck"
[ "$checked" -gt 0 ] || exit 1
exit $failed

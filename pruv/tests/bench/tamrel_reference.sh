#!/usr/bin/env bash
# Public-benchmark cross-check of tamrel: on every circuit of $QUORIN_BENCH_DIR
# whose reference.tsv gives a reachable-state count, "tamrel -reach" writes an
# automaton of that many states and "tamrel -reduce" one of no more. The
# automata (gigabytes for circuits of many inputs) stream through a pipe to a
# reader that counts their states, and are not kept.
# Exit status 77 (skipped) when QUORIN_BENCH_DIR is not set.
#   tamrel_reference.sh <tamrel> <work dir> [circuit ...]   (default: every circuit)
set -u
tamrel=$1 work=$2
shift 2
if [ -z "${QUORIN_BENCH_DIR:-}" ]; then
  echo "skipped: QUORIN_BENCH_DIR is not set (folder of the public benchmark circuits)"
  exit 77
fi
table=$QUORIN_BENCH_DIR/reference.tsv
if [ ! -f "$table" ]; then echo "no reference table at $table"; exit 1; fi
rm -rf "$work"; mkdir -p "$work"

# run MODE CIRCUIT: runs tamrel with its fc2 file on a pipe; prints
# "<V> <state lines>" of the automaton written, or "failed".
run() {
  local mode=$1 c=$2 fifo=$work/$2.$1.fc2
  mkfifo "$fifo"
  awk '/^V /{v=$2} /^v[0-9]/{n++} END{print v, n+0}' "$fifo" > "$work/$c.$mode.count" &
  local reader=$!
  "$tamrel" -"$mode" "$QUORIN_BENCH_DIR/$c.blif" -B "$work/$c.$mode" > "$work/$c.$mode.log" 2>&1
  local status=$?
  # A writer that never opened the pipe leaves the reader waiting: end it.
  for _ in $(seq 50); do kill -0 $reader 2>/dev/null || break; sleep 0.1; done
  kill $reader 2>/dev/null
  wait $reader 2>/dev/null
  rm -f "$fifo"
  if [ $status -ne 0 ]; then echo failed; else cat "$work/$c.$mode.count"; fi
}

fail=0 checked=0
while IFS=$'\t' read -r circuit latches inputs outputs reachable frames; do
  case $reachable in ''|*[!0-9]*) continue ;; esac
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qxF "$circuit"; then continue; fi
  [ -f "$QUORIN_BENCH_DIR/$circuit.blif" ] || { echo "FAIL $circuit: no $circuit.blif"; fail=1; continue; }
  read -r v lines <<<"$(run reach "$circuit")"
  if [ "$v" != "$reachable" ] || [ "${lines:-}" != "$reachable" ]; then
    echo "FAIL $circuit: -reach writes V ${v:-none} and ${lines:-no} states, reference $reachable"
    tail -5 "$work/$circuit.reach.log"; fail=1; continue
  fi
  read -r k lines <<<"$(run reduce "$circuit")"
  case $k in ''|*[!0-9]*) k=0 ;; esac
  if [ "$k" -lt 1 ] || [ "$k" -gt "$reachable" ] || [ "${lines:-}" != "$k" ]; then
    echo "FAIL $circuit: -reduce writes V $k and ${lines:-no} states for $reachable states"
    tail -5 "$work/$circuit.reduce.log"; fail=1; continue
  fi
  echo "ok $circuit: $reachable states, $k classes"
  checked=$((checked + 1))
done < <(tail -n +2 "$table")
echo "$checked circuits agree"
# A run that checked nothing (a circuit named without a count) proves nothing.
[ $checked -gt 0 ] || fail=1
exit $fail

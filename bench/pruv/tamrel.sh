#!/usr/bin/env bash
# Times tamrel -reach and tamrel -reduce, with their peak memory, on every
# circuit whose reference.tsv gives a reachable-state count, and the edges and
# bytes of the automaton written. It measures and prints; it never fails.
#   bench/pruv/tamrel.sh [BINDIR] [CIRCUIT_DIR]
# CIRCUIT_DIR defaults to $QUORIN_BENCH_DIR; BINDIR to build/release/bin.
set -u
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin=$(cd "${1:-$top/build/release/bin}" 2>/dev/null && pwd) || { echo "no program directory ${1:-build/release/bin}"; exit 0; }
bench=${2:-${QUORIN_BENCH_DIR:-}}
[ -n "$bench" ] && [ -f "$bench/reference.tsv" ] || { echo "no circuits: give a folder with reference.tsv or set QUORIN_BENCH_DIR"; exit 0; }
[ -x /usr/bin/time ] || { echo "bench needs /usr/bin/time (Debian package time)"; exit 0; }
[ -x "$bin/tamrel" ] || { echo "no tamrel in $bin"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure OUT MODE CIRCUIT: runs tamrel with its fc2 file on a pipe (the files of
# circuits with many inputs run to gigabytes); leaves "seconds kilobytes" in OUT
# and "<V> <edges> <bytes>" of the automaton in OUT.fc2.
measure() {
  local out=$1 mode=$2 c=$3 fifo=$work/$3.$2.fc2
  mkfifo "$fifo"
  awk '/^V /{v=$2} /^e /{e++} {b+=length($0)+1} END{print v, e+0, b+0}' "$fifo" > "$out.fc2" &
  local reader=$!
  /usr/bin/time -f "%e %M" -o "$out" "$bin/tamrel" -"$mode" "$bench/$c.blif" -B "$work/$c.$mode" \
    >/dev/null 2>&1 || echo "fail 0" > "$out"
  for _ in $(seq 50); do kill -0 $reader 2>/dev/null || break; sleep 0.1; done
  kill $reader 2>/dev/null
  wait $reader 2>/dev/null
  rm -f "$fifo"
}
mb() { awk "BEGIN { printf \"%.1f\", ${1:-0} / $2 }"; }

printf '%-8s %8s | %8s %8s %9s %9s | %8s %9s %8s %6s\n' \
  circuit states reach_s reach_MB edges fc2_MB reduce_s reduce_MB classes 10s
tail -n +2 "$bench/reference.tsv" | while IFS=$'\t' read -r c latches inputs outputs reachable frames; do
  case $reachable in ''|*[!0-9]*) continue ;; esac
  [ -f "$bench/$c.blif" ] || continue
  measure "$work/r.t" reach "$c"
  read -r rt rm < "$work/r.t"
  read -r v e bytes < "$work/r.t.fc2"
  measure "$work/m.t" reduce "$c"
  read -r mt mm < "$work/m.t"
  read -r classes _ _ < "$work/m.t.fc2"
  if [ "$mt" = fail ]; then target=fail
  elif awk "BEGIN { exit !($mt > 10) }"; then target=over
  else target=ok; fi
  printf '%-8s %8s | %8s %8s %9s %9s | %8s %9s %8s %6s\n' "$c" "$reachable" "$rt" "$(mb "$rm" 1024)" \
    "${e:-0}" "$(mb "${bytes:-0}" 1048576)" "$mt" "$(mb "$mm" 1024)" "${classes:-none}" "$target"
done

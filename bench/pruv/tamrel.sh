#!/usr/bin/env bash
# Times tamrel -reach and tamrel -reduce, with their peak memory, on every
# circuit whose reference.tsv gives a reachable-state count, and the states and
# edges written. It measures and prints; it never fails.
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

# measure OUTFILE command...: leaves "seconds kilobytes" in OUTFILE.
measure() {
  local out=$1; shift
  /usr/bin/time -f "%e %M" -o "$out" "$@" >/dev/null 2>&1 || echo "fail 0" > "$out"
}
edges() { grep -c '^e ' "$1" 2>/dev/null || echo 0; }

printf '%-8s %8s | %8s %8s %8s | %8s %8s %8s %8s\n' circuit states reach_s reach_MB edges reduce_s reduce_MB classes target
tail -n +2 "$bench/reference.tsv" | while IFS=$'\t' read -r c latches inputs outputs reachable frames; do
  case $reachable in ''|*[!0-9]*) continue ;; esac
  [ -f "$bench/$c.blif" ] || continue
  measure "$work/r.t" "$bin/tamrel" -reach "$bench/$c.blif" -B "$work/$c.r"
  read -r rt rm < "$work/r.t"
  measure "$work/m.t" "$bin/tamrel" -reduce "$bench/$c.blif" -B "$work/$c.m"
  read -r mt mm < "$work/m.t"
  classes=$(sed -n 's/^V //p' "$work/$c.m.fc2" 2>/dev/null)
  if [ "$mt" = fail ]; then target=fail
  elif awk "BEGIN { exit !($mt > 10) }"; then target=">10s"
  else target=ok; fi
  printf '%-8s %8s | %8s %8.1f %8s | %8s %8.1f %8s %8s\n' "$c" "$reachable" "$rt" "$(awk "BEGIN { print $rm / 1024 }")" \
    "$(edges "$work/$c.r.fc2")" "$mt" "$(awk "BEGIN { print $mm / 1024 }")" "${classes:-none}" "$target"
  rm -f "$work/$c".*
done

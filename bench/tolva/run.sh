#!/usr/bin/env bash
# Times tolva on generated modules and prints elapsed time and peak memory.
#   bench/tolva/run.sh [path/to/tolva] [nets...]
# Build an optimised tolva first (./run demo builds build/release). Only prints.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tolva=${1:-$here/../../build/release/bin/tolva}
shift || true
tolva=$(cd "$(dirname "$tolva")" && pwd)/$(basename "$tolva")
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(20000 200000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
measure() {  # label, command...
  local label=$1; shift
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1 || true
    read -r secs kb < <(tail -1 "$work/time")
  else
    local start end
    start=$(date +%s.%N); "$@" >/dev/null 2>&1 || true; end=$(date +%s.%N)
    secs=$(echo "$end - $start" | bc); kb="?"
  fi
  printf '%-28s %8s s %10s KB peak\n' "$label" "$secs" "$kb"
}
for n in "${sizes[@]}"; do
  python3 "$here/gen_module.py" "$n" > "$work/big.sc"
  python3 "$here/gen_module.py" "$n" sorted > "$work/sorted.sc"
  printf 'nets %d: input %d KB\n' "$n" $(( $(stat -c %s "$work/big.sc") / 1024 ))
  (cd "$work" && measure "  sort + translate" "$tolva" big.sc)
  (cd "$work" && measure "  translate (sorted)" "$tolva" sorted.sc)
  (cd "$work" && measure "  -inline" "$tolva" -inline sorted.sc)
  (cd "$work" && measure "  -inline -header" "$tolva" -inline -header sorted.sc)
  printf '  dc output %d KB\n' $(( $(stat -c %s "$work/sorted.dc") / 1024 ))
done

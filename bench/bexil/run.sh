#!/usr/bin/env bash
# Times the chain bexil | tolva | hadel (and hadel -vhdl) beside yosys reading the same
# BLIF and writing Verilog, and prints for each program its seconds, microseconds per
# cell (".names" and ".latch" lines) and peak memory. It measures and prints; it never
# fails a test.
#   bench/bexil/run.sh [-b BINDIR] [gen [CELLS...]]   netlists of tests/gen/blifgen.py
#                                                    (default 10000 100000 1000000 cells)
#   bench/bexil/run.sh [-b BINDIR] bench [NAMES...]   circuits of the folder QUORIN_BENCH_DIR
#                                                    names (default: the largest ISCAS'89)
#   bench/bexil/run.sh [-b BINDIR] FILE.blif...       the given circuits
# BINDIR defaults to build/release/bin (./run demo builds it).
set -u
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin=$top/build/release/bin
if [ "${1:-}" = -b ]; then bin=${2:?-b needs a directory}; shift 2; fi
bin=$(cd "$bin" 2>/dev/null && pwd) || { echo "no program directory $bin (build with ./run demo)"; exit 2; }
for prog in bexil tolva hadel; do
  [ -x "$bin/$prog" ] || { echo "no $prog in $bin"; exit 2; }
done
[ -x /usr/bin/time ] || { echo "bench needs /usr/bin/time (Debian package time)"; exit 2; }
command -v yosys >/dev/null && have_yosys=1 || { have_yosys=0; echo "yosys not found: no comparison"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

circuits=()   # label|path
mode=${1:-gen}
case "$mode" in
  gen)
    shift || true
    sizes=("$@")
    [ ${#sizes[@]} -eq 0 ] && sizes=(10000 100000 1000000)
    for n in "${sizes[@]}"; do
      # Tables of at most 12 inputs, which yosys's read_blif takes.
      python3 "$top/tests/gen/blifgen.py" --max-width 12 1 "$n" "$work/gen$n.blif" ||
        { echo "blifgen failed for $n cells"; exit 2; }
      circuits+=("gen$n|$work/gen$n.blif")
    done ;;
  bench)
    shift
    dir=${QUORIN_BENCH_DIR:-}
    [ -n "$dir" ] && [ -d "$dir" ] || { echo "QUORIN_BENCH_DIR names no folder of circuits"; exit 2; }
    names=("$@")
    [ ${#names[@]} -eq 0 ] && names=(s1423 s5378 s9234 s13207 s15850 s35932 s38417 s38584)
    for c in "${names[@]}"; do
      [ -f "$dir/$c.blif" ] && circuits+=("$c|$dir/$c.blif") || echo "no $dir/$c.blif"
    done ;;
  *)
    for f in "$@"; do
      [ -f "$f" ] || { echo "no file $f"; exit 2; }
      circuits+=("$(basename "$f" .blif)|$(cd "$(dirname "$f")" && pwd)/$(basename "$f")")
    done ;;
esac

calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }
# measure NAME DIR command...: runs the command in DIR, sets secs and kb ("fail" when it failed).
measure() {
  local name=$1 dir=$2; shift 2
  local start end
  start=$(date +%s%N)
  if (cd "$dir" && /usr/bin/time -f "%M" -o "$work/time" "$@" >"$work/$name.out" 2>"$work/$name.err"); then
    end=$(date +%s%N)
    secs=$(calc "($end - $start) / 1000000000" 3)   # /usr/bin/time counts only hundredths
    read -r kb < "$work/time"
  else
    secs=fail kb=0
  fi
}
row() {  # program, cells
  if [ "$secs" = fail ]; then
    printf '  %-12s failed: %s\n' "$1" "$(head -c 200 "$work/$1.err" | tr '\n' ' ')"
  else
    printf '  %-12s %9s %10s %10s\n' "$1" "$secs" "$(calc "$secs * 1000000 / $2" 1)" "$(calc "$kb / 1024" 1)"
  fi
}

for entry in "${circuits[@]}"; do
  label=${entry%%|*} src=${entry#*|}
  cells=$(grep -cE '^\.(names|latch)' "$src")
  [ "$cells" -gt 0 ] || { echo "$label: no cells"; continue; }
  d=$work/run; rm -rf "$d"; mkdir -p "$d/vhdl"
  python3 "$top/bexil/tools/bexil-ctbl" "$src" "$d/c.ctbl" "$d/c.blif" || { echo "$label: bexil-ctbl failed"; continue; }
  echo "$label: $cells cells"
  printf '  %-12s %9s %10s %10s\n' program seconds us/cell "peak MB"
  total=0 peak=0 ok=1
  for step in bexil tolva hadel hadel-vhdl; do
    case $step in
      bexil) measure bexil "$d" sh -c "'$bin/bexil' -ctbl c.ctbl c.blif > c.sc" ;;
      tolva) measure tolva "$d" "$bin/tolva" c.sc ;;
      hadel) measure hadel "$d" "$bin/hadel" c.dc ;;
      hadel-vhdl) measure hadel-vhdl "$d/vhdl" "$bin/hadel" -vhdl ../c.dc ;;
    esac
    row "$step" "$cells"
    if [ "$secs" = fail ]; then ok=0; break; fi
    total=$(calc "$total + $secs" 3); [ "$kb" -gt "$peak" ] && peak=$kb
  done
  if [ $ok = 1 ]; then
    secs=$total kb=$peak
    row chain "$cells"
  fi
  if [ $have_yosys = 1 ]; then
    measure yosys "$d" yosys -q -p "read_blif $src; write_verilog $d/yosys.v"
    row yosys "$cells"
  fi
done
echo "chain: the four programs one after the other (their seconds summed, the largest peak)."
echo "us/cell about constant over the sizes means the chain scales linearly."

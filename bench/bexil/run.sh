#!/usr/bin/env bash
# Times the chain bexil | tolva | hadel on the largest ISCAS-89 circuits beside yosys
# reading the same BLIF and writing Verilog, and prints time, peak memory and ratios.
# It measures and prints; it never fails.
#   bench/bexil/run.sh [BINDIR]     (default: build/release/bin)
set -u
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bin=$(cd "${1:-$top/build/release/bin}" 2>/dev/null && pwd) || { echo "no program directory ${1:-build/release/bin}"; exit 0; }
bench=${QUORIN_BENCH_DIR:-$top/../shared/bench/iscas89}
[ -d "$bench" ] || bench=/work/shared/bench/iscas89
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
circuits="s1423 s5378 s9234 s13207 s15850 s35932 s38417 s38584"

calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }
[ -x /usr/bin/time ] || { echo "bench needs /usr/bin/time (Debian package time)"; exit 0; }

# measure OUTFILE command...: runs the command, leaves "seconds kilobytes" in OUTFILE.
measure() {
  local out=$1; shift
  /usr/bin/time -f "%e %M" -o "$out" "$@" >/dev/null 2>"$out.err" || echo "fail 0" > "$out"
}

steps="bexil"
for prog in tolva hadel; do [ -x "$bin/$prog" ] && steps="$steps $prog"; done
command -v yosys >/dev/null && have_yosys=1 || have_yosys=0
echo "chain steps built: $steps"
[ $have_yosys = 1 ] || echo "yosys not found: no comparison"
printf '%-8s %7s | %8s %8s %9s | %8s %8s | %7s %7s\n' circuit cells chain_s chain_MB us/cell yosys_s yosys_MB t_ratio m_ratio

for c in $circuits; do
  src=$bench/$c.blif
  [ -f "$src" ] || continue
  cells=$(grep -cE '^\.(names|latch)' "$src")
  python3 "$top/bexil/tools/bexil-ctbl" "$src" "$work/$c.ctbl" "$work/$c.chain.blif"
  total=0 peak=0 ok=1
  measure "$work/bexil.t" sh -c "'$bin/bexil' -ctbl '$work/$c.ctbl' '$work/$c.chain.blif' > '$work/$c.sc'"
  read -r t m < "$work/bexil.t"
  [ "$t" = fail ] && ok=0
  total=$t peak=$m
  if [ $ok = 1 ] && [ -x "$bin/tolva" ]; then
    measure "$work/tolva.t" sh -c "cd '$work' && '$bin/tolva' '$c.sc'"
    read -r t m < "$work/tolva.t"
    if [ "$t" = fail ]; then ok=0; else total=$(calc "$total + $t"); [ "$m" -gt "$peak" ] && peak=$m; fi
  fi
  if [ $ok = 1 ] && [ -x "$bin/hadel" ]; then
    measure "$work/hadel.t" sh -c "cd '$work' && '$bin/hadel' '$c.dc'"
    read -r t m < "$work/hadel.t"
    if [ "$t" = fail ]; then ok=0; else total=$(calc "$total + $t"); [ "$m" -gt "$peak" ] && peak=$m; fi
  fi
  ys=- ym=- tr=- mr=-
  if [ $have_yosys = 1 ]; then
    measure "$work/yosys.t" yosys -q -p "read_blif $src; write_verilog $work/$c.yosys.v"
    read -r ys ykb < "$work/yosys.t"
    if [ "$ys" != fail ]; then
      ym=$(calc "$ykb / 1024" 1)
      tr=$(calc "$total / ($ys + 0.001)")
      mr=$(calc "$peak / $ykb")
    fi
  fi
  if [ $ok = 1 ]; then
    us=$(calc "$total * 1000000 / $cells" 1)
    printf '%-8s %7d | %8s %8s %9s | %8s %8s | %7s %7s\n' "$c" "$cells" "$total" \
      "$(calc "$peak / 1024" 1)" "$us" "$ys" "$ym" "$tr" "$mr"
  else
    printf '%-8s %7d | chain failed: %s\n' "$c" "$cells" "$(head -c 200 "$work"/*.t.err | tr '\n' ' ')"
  fi
done
echo "t_ratio: chain time / yosys time; m_ratio: chain peak memory / yosys peak memory."
echo "us/cell: chain microseconds per .names or .latch; about constant when the chain scales linearly."

#!/usr/bin/env bash
# Runs hadel on one fixture with each option set of its "runs" file and checks
# every file it prints with the outside HDL tools:
#   Verilog: iverilog -g2005 (any message fails), verilator --lint-only -Wall,
#            yosys read_verilog + hierarchy + proc + check -assert;
#   VHDL:    ghdl -a and -e (VHDL-2008) of every entity.
# Runs named "sorted" and "unsorted" are also proved equivalent with yosys.
# Fixture files: *.dc, runs ("<name> <hadel options>" a line), optional stubs.v
# (sub-modules and macros the Verilog relies on) and body.vhd (the data
# package's body).
# Usage: check_tools.sh <bin dir> <fixture dir> <work dir>
set -u
bin=$1 fixture=$(cd "$2" && pwd) work=$3
rm -rf "$work"; mkdir -p "$work"
fail=0
say() { echo "$*"; }
bad() { echo "FAIL: $*"; fail=1; }

# Warnings that every module of hadel's draws, allowed on purpose:
#   DECLFILENAME  the file is named after the package, not after each module;
#   UNUSEDSIGNAL  every module has clk and rst, also when it has no register;
#   LATCH         a guarded equation keeps its flow's value while its activation
#                 is off, which is a latch by design;
#   MULTITOP      a package with several nodes prints unrelated modules;
#   LITENDIAN     the Integer macro is a range [0:7], [0:15] or [0:31];
#   WIDTH         the divisor guard tests an Integer vector as a condition,
#                 and decimal immediates are unsized;
#   INITIALDLY    the initial block of "-smv" sets registers with "<=";
#   UNOPTFLAT     in sorted mode the one combinational block both feeds a
#                 procedure's instance and reads its result: Verilator, which
#                 schedules the block as one unit, sees a loop through it that
#                 no signal has (yosys proves the sorted module equal to the
#                 unsorted one).

verilator_allow=(-Wno-DECLFILENAME -Wno-UNUSEDSIGNAL -Wno-LATCH -Wno-MULTITOP -Wno-LITENDIAN -Wno-WIDTH -Wno-INITIALDLY -Wno-UNOPTFLAT)

# In sorted mode a guarded equation is written "x = (g ? e : x) ;" inside the
# combinational block, whose event list does not hold x: the block keeps x's
# value while g is off, as a simulator runs it. Verilator then takes the block
# for a clocked one (BLKSEQ, SYNCASYNCNET) and yosys, which ignores event lists,
# sees a loop through x. Such a file is checked with those two warnings
# allowed and yosys's logic-loop warnings alone allowed; its behaviour is
# checked by the cycle tests (behave/), not by the sorted/unsorted proof.
has_feedback() { grep -Eq '^ +(\\[^ ]* |[^ ]+) = \(.* : \1\) ;$' "$1"; }

check_verilog() {  # dir file
  local dir=$1 f=$2 stubs=()
  [ -f "$fixture/stubs.v" ] && stubs=("$fixture/stubs.v")
  local out
  out=$(cd "$dir" && iverilog -g2005 -o /dev/null "$f" "${stubs[@]}" 2>&1)
  if [ $? -ne 0 ] || [ -n "$out" ]; then bad "iverilog $dir/$f"; echo "$out"; fi
  local allow=("${verilator_allow[@]}") assert=-assert
  if has_feedback "$dir/$f"; then allow+=(-Wno-BLKSEQ -Wno-SYNCASYNCNET); assert=""; fi
  out=$(cd "$dir" && verilator --lint-only -Wall "${allow[@]}" "$f" "${stubs[@]}" 2>&1)
  if [ $? -ne 0 ]; then bad "verilator $dir/$f"; echo "$out"; fi
  local reads="read_verilog $f;"
  [ -f "$fixture/stubs.v" ] && reads="read_verilog $fixture/stubs.v; $reads"
  out=$(cd "$dir" && yosys -q -p "$reads hierarchy -check; proc; check $assert" 2>&1)
  if [ $? -ne 0 ]; then bad "yosys $dir/$f"; echo "$out"; fi
  if [ -z "$assert" ] && echo "$out" | grep '^Warning:' | grep -qv 'found logic loop'; then
    bad "yosys check $dir/$f"; echo "$out"
  fi
}

check_vhdl() {  # dir file
  local dir=$1 f=$2 out
  out=$(cd "$dir" && ghdl -a --std=08 "$f" 2>&1)
  if [ $? -ne 0 ]; then bad "ghdl -a $dir/$f"; echo "$out"; return; fi
  if [ -f "$fixture/body.vhd" ]; then
    out=$(cd "$dir" && ghdl -a --std=08 "$fixture/body.vhd" 2>&1)
    if [ $? -ne 0 ]; then bad "ghdl -a body.vhd in $dir"; echo "$out"; return; fi
  fi
  for e in $(sed -n 's/^entity \([A-Za-z0-9_]*\) is$/\1/p' "$dir/$f"); do
    out=$(cd "$dir" && ghdl -e --std=08 "$e" 2>&1)
    if [ $? -ne 0 ]; then bad "ghdl -e $e in $dir"; echo "$out"; fi
  done
}

# Proves that the modules of two Verilog files compute the same outputs.
check_equiv() {  # file_a file_b
  local a=$1 b=$2 reads="" out
  [ -f "$fixture/stubs.v" ] && reads="read_verilog $fixture/stubs.v;"
  for m in $(sed -n 's/^module \([A-Za-z0-9_]*\)(.*/\1/p' "$a"); do
    out=$(yosys -q -p "
      $reads read_verilog $a; hierarchy -top $m; proc; flatten; rename $m gold; design -stash gold;
      $reads read_verilog $b; hierarchy -top $m; proc; flatten; rename $m gate; design -stash gate;
      design -copy-from gold -as gold gold; design -copy-from gate -as gate gate;
      async2sync; equiv_make gold gate equiv; hierarchy -top equiv;
      equiv_simple -seq 5; equiv_induct -seq 5; equiv_status -assert" 2>&1)
    if [ $? -ne 0 ]; then bad "yosys equivalence of $m in $a and $b"; echo "$out" | tail -20; fi
  done
}

while read -r name opts; do
  case "$name" in ''|'#'*) continue ;; esac
  dir=$work/$name
  mkdir -p "$dir"
  cp "$fixture"/*.dc "$dir/"
  cp "$fixture"/*_data.v "$dir/" 2>/dev/null
  before=$(cd "$dir" && ls)
  # shellcheck disable=SC2086
  out=$(cd "$dir" && PATH="$bin:$PATH" hadel $opts *.dc 2>&1)
  if [ $? -ne 0 ] || [ -n "$out" ]; then bad "hadel $opts"; echo "$out"; continue; fi
  made=$(cd "$dir" && ls | grep -vxF "$before")
  [ -n "$made" ] || bad "hadel $opts wrote nothing"
  for f in $made; do
    case "$f" in
      *.v) check_verilog "$dir" "$f" ;;
      *.vhd) check_vhdl "$dir" "$f" ;;
    esac
  done
  say "checked $name: $made"
done < "$fixture/runs"

if [ -d "$work/sorted" ] && [ -d "$work/unsorted" ]; then
  for f in $(cd "$work/sorted" && ls *.v | grep -v '_data\.v$'); do
    if has_feedback "$work/sorted/$f"; then
      say "sorted $f holds guarded equations: its behaviour is left to the cycle tests"
      continue
    fi
    check_equiv "$work/sorted/$f" "$work/unsorted/$f"
  done
  say "equivalence of sorted and unsorted checked"
fi
exit $fail

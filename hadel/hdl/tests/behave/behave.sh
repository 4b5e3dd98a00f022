#!/usr/bin/env bash
# Cycle test of one fixture: hadel prints it as Verilog and as VHDL, each in
# sorted and unsorted mode; a test bench per language (tb.v under Icarus, tb.vhd
# under GHDL) runs a reset cycle and then a table of stimuli, printing the
# outputs of every cycle before its rising clock edge. All four runs must print
# the outputs of the file "expected", worked out by hand.
# Fixture files: one .dc file, tb.v, tb.vhd, expected, optional "options" (hadel
# options of the Verilog runs, such as -8bit).
# Usage: behave.sh <bin dir> <fixture dir> <work dir>
set -u
bin=$1 fixture=$(cd "$2" && pwd) work=$3
rm -rf "$work"; mkdir -p "$work"
opts=""
[ -f "$fixture/options" ] && opts=$(cat "$fixture/options")
dc=$(cd "$fixture" && ls *.dc)
fail=0
compare() {  # label, output file
  if ! diff -u "$fixture/expected" "$2" >"$2.diff"; then
    echo "FAIL: $1 prints other outputs"; cat "$2.diff"; fail=1
  else
    echo "ok: $1"
  fi
}
for mode in sorted unsorted; do
  flag=""
  [ "$mode" = unsorted ] && flag=-unsorted
  d=$work/verilog_$mode
  mkdir -p "$d" && cp "$fixture/$dc" "$fixture/tb.v" "$d/"
  # shellcheck disable=SC2086
  (cd "$d" && PATH="$bin:$PATH" hadel $opts $flag "$dc" && iverilog -g2005 -o sim "${dc%.dc}.v" tb.v &&
     vvp -n sim >out 2>err) || { echo "FAIL: Verilog $mode did not run"; cat "$d/err" 2>/dev/null; fail=1; }
  [ -f "$d/out" ] && compare "Verilog $mode" "$d/out"
  d=$work/vhdl_$mode
  mkdir -p "$d" && cp "$fixture/$dc" "$fixture/tb.vhd" "$d/"
  (cd "$d" && PATH="$bin:$PATH" hadel -vhdl $flag "$dc" && ghdl -a --std=08 "${dc%.dc}.vhd" tb.vhd &&
     ghdl -e --std=08 tb && ghdl -r --std=08 tb >out 2>err) || { echo "FAIL: VHDL $mode did not run"; cat "$d/err" 2>/dev/null; fail=1; }
  [ -f "$d/out" ] && compare "VHDL $mode" "$d/out"
done
exit $fail

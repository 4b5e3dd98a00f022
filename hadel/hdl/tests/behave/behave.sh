#!/usr/bin/env bash
# Cycle test of one fixture: hadel prints it as Verilog and as VHDL, each in
# sorted and unsorted mode; a test bench per language (tb.v under Icarus, tb.vhd
# under GHDL) runs a reset cycle and then a table of stimuli, printing the
# outputs of every cycle before its rising clock edge. All four runs must print
# the outputs of the file "expected", worked out by hand.
# Fixture files: one .dc file, tb.v, tb.vhd, expected, optional "options" (hadel
# options of the Verilog runs, such as -8bit), optional stubs.v (the sub-modules
# of the package's procedures) and body.vhd (its data package's body), optional
# "skip" (lines "<run> <why>", run one of verilog_sorted, verilog_unsorted,
# vhdl_sorted, vhdl_unsorted: a run hadel refuses by design).
# Usage: behave.sh <bin dir> <fixture dir> <work dir>
set -u
bin=$1 fixture=$(cd "$2" && pwd) work=$3
rm -rf "$work"; mkdir -p "$work"
opts=""
[ -f "$fixture/options" ] && opts=$(cat "$fixture/options")
dc=$(cd "$fixture" && ls *.dc)
stubs=() body=()
[ -f "$fixture/stubs.v" ] && stubs=("$fixture/stubs.v")
[ -f "$fixture/body.vhd" ] && body=("$fixture/body.vhd")
fail=0
skipped() {  # run
  local why
  why=$(sed -n "s/^$1 //p" "$fixture/skip" 2>/dev/null)
  [ -n "$why" ] && echo "skipped: $1 ($why)"
}
compare() {  # label, output file
  if ! diff -u "$fixture/expected" "$2" >"$2.diff"; then
    echo "FAIL: $1 prints other outputs"; cat "$2.diff"; fail=1
  else
    echo "ok: $1"
  fi
}
run_verilog() {  # mode flag
  local d=$work/verilog_$1
  skipped "verilog_$1" && return
  mkdir -p "$d" && cp "$fixture/$dc" "$fixture/tb.v" "$d/"
  # shellcheck disable=SC2086
  (cd "$d" && PATH="$bin:$PATH" hadel $opts $2 "$dc" && iverilog -g2005 -o sim "${dc%.dc}.v" "${stubs[@]}" tb.v &&
     vvp -n sim >out 2>err) || { echo "FAIL: Verilog $1 did not run"; cat "$d/err" 2>/dev/null; fail=1; }
  [ -f "$d/out" ] && compare "Verilog $1" "$d/out"
}
run_vhdl() {  # mode flag
  local d=$work/vhdl_$1
  skipped "vhdl_$1" && return
  mkdir -p "$d" && cp "$fixture/$dc" "$fixture/tb.vhd" "$d/"
  # shellcheck disable=SC2086
  (cd "$d" && PATH="$bin:$PATH" hadel -vhdl $2 "$dc" && ghdl -a --std=08 "${dc%.dc}.vhd" "${body[@]}" tb.vhd &&
     ghdl -e --std=08 tb && ghdl -r --std=08 tb >out 2>err) || { echo "FAIL: VHDL $1 did not run"; cat "$d/err" 2>/dev/null; fail=1; }
  [ -f "$d/out" ] && compare "VHDL $1" "$d/out"
}
run_verilog sorted ""
run_vhdl sorted ""
run_verilog unsorted -unsorted
run_vhdl unsorted -unsorted
exit $fail

#!/usr/bin/env bash
# A BLIF table of 10,000 rows through the whole chain: bexil writes an "or" of
# 10,000 operands, tolva a call chain nested 10,000 deep, and hadel must read it
# and print Verilog that iverilog takes and VHDL that ghdl takes, in both modes.
# Usage: wide_table.sh <bin dir> <source dir> <work dir>
set -u
bin=$(cd "$1" && pwd) src=$(cd "$2" && pwd) work=$3
rm -rf "$work"; mkdir -p "$work"; cd "$work" || exit 1
export PATH="$bin:$PATH"
case "${ASAN_OPTIONS:-}" in *detect_leaks*) ;; *) export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ;; esac
fail() { echo "wide_table: $*"; exit 1; }
python3 - <<'PY' || fail "cannot write the table"
rows = "\n".join(format(v, "014b") + " 1" for v in range(10000))
ins = " ".join("i%d" % k for k in range(14))
open("wide.blif", "w").write(".model wide\n.inputs %s\n.outputs y\n.names %s y\n%s\n.end\n" % (ins, ins, rows))
PY
python3 "$src/bexil/tools/bexil-ctbl" wide.blif wide.ctbl plain.blif || fail "bexil-ctbl failed"
bexil -ctbl wide.ctbl plain.blif >wide.sc || fail "bexil ended with status $?"
tolva wide.sc || fail "tolva ended with status $?"
grep -q '^   [0-9]*: equ: .*\$[0-9]*(\$[0-9]*(\$[0-9]*(' wide.dc || fail "tolva wrote no nested call chain"
for opts in "" -unsorted; do
  rm -f wide.v wide.vhd
  # shellcheck disable=SC2086
  hadel $opts wide.dc || fail "hadel $opts ended with status $?"
  out=$(iverilog -g2005 -o /dev/null wide.v 2>&1) || { echo "$out" | tail -5; fail "iverilog rejects hadel $opts"; }
  # shellcheck disable=SC2086
  hadel -vhdl $opts wide.dc || fail "hadel -vhdl $opts ended with status $?"
  out=$(ghdl -a --std=08 wide.vhd 2>&1) || { echo "$out" | tail -5; fail "ghdl rejects hadel -vhdl $opts"; }
  echo "ok: hadel $opts"
done

#!/usr/bin/env bash
# Runs the chain bexil | tolva | hadel on every example circuit and says where the
# Verilog and VHDL went. $1 is the directory of the built programs.
#   examples/NAME.blif with examples/NAME.ctbl   a circuit and its control table
#   examples/NAME.blif alone                     the control table is made by bexil-ctbl
set -uo pipefail
bin=$(cd "${1:?usage: demo.sh BINDIR}" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
out=$(dirname "$bin")/demo
rm -rf "$out"
mkdir -p "$out"

for prog in bexil tolva hadel; do
  if [ -x "$bin/$prog" ]; then
    "$bin/$prog" -version 2>&1
  else
    echo "$prog: not built yet, its steps are skipped"
  fi
done
have() { [ -x "$bin/$1" ]; }

failed=0
for blif in "$here"/*.blif; do
  name=$(basename "$blif" .blif)
  ctbl=$here/$name.ctbl
  if [ ! -f "$ctbl" ]; then
    ctbl=$out/$name.ctbl
    python3 "$top/bexil/tools/bexil-ctbl" "$blif" "$ctbl" "$out/$name.blif" || { failed=1; continue; }
    blif=$out/$name.blif
  fi
  echo "== $name"
  have bexil || continue
  if ! "$bin/bexil" -ctbl "$ctbl" "$blif" > "$out/$name.sc"; then
    echo "   bexil failed"; failed=1; continue
  fi
  echo "   sc:      $out/$name.sc"
  have tolva || continue
  if ! (cd "$out" && "$bin/tolva" "$name.sc"); then
    echo "   tolva failed"; failed=1; continue
  fi
  echo "   dc:      $out/$name.dc"
  have hadel || continue
  if (cd "$out" && "$bin/hadel" "$name.dc") && [ -f "$out/$name.v" ]; then
    echo "   Verilog: $out/$name.v"
    if command -v iverilog >/dev/null; then
      iverilog -o /dev/null "$out/$name.v" && echo "            (iverilog reads it)"
    fi
  else
    echo "   hadel failed"; failed=1
  fi
  if (cd "$out" && "$bin/hadel" -vhdl "$name.dc") && [ -f "$out/$name.vhd" ]; then
    echo "   VHDL:    $out/$name.vhd"
  else
    echo "   hadel -vhdl failed"; failed=1
  fi
done
echo "demo output: $out"
exit $failed

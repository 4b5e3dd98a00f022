#!/usr/bin/env bash
# Runs the chain bexil | tolva | hadel on every example circuit and says where the
# Verilog and VHDL went, then each further program once on an example of its own:
# mirra on the counter's sc module, the verifier (pruv, tamrel, vornek) on the
# counter's netlist, juvra on tiny.oc and dravik on eq.ssc. $1 is the directory of
# the built programs.
#   examples/NAME.blif with examples/NAME.ctbl   a circuit and its control table
#   examples/NAME.blif alone                     the control table is made by bexil-ctbl
set -uo pipefail
bin=$(cd "${1:?usage: demo.sh BINDIR}" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
out=$(dirname "$bin")/demo
rm -rf "$out"
mkdir -p "$out"

for prog in bexil tolva hadel mirra pruv juvra; do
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

# sc version 8 to version 6.
if have mirra && [ -f "$out/counter.sc" ]; then
  echo "== mirra"
  if "$bin/mirra" < "$out/counter.sc" > "$out/counter.sc6"; then
    echo "   sc v6:   $out/counter.sc6"
  else
    echo "   mirra failed"; failed=1
  fi
fi

# The verifier on the counter: reachable states and statistics from a command
# script, the automaton reduced by bisimulation, a scenario that emits the carry.
if have pruv; then
  echo "== pruv, tamrel, vornek"
  mkdir -p "$out/pruv"
  cp "$here/counter.blif" "$out/pruv/"
  if (cd "$out/pruv" && printf 'reachable_states\nget_fsm_stats\nexit\n' |
        "$bin/pruv" -nographic counter > session.txt 2>&1) &&
     grep -q '^SetStats states 4$' "$out/pruv/session.txt"; then
    echo "   pruv:    $out/pruv/session.txt (4 reachable states)"
  else
    echo "   pruv failed"; failed=1
  fi
  if (cd "$out/pruv" && "$bin/tamrel" -reduce counter > /dev/null 2>&1) && [ -f "$out/pruv/counter.fc2" ]; then
    echo "   tamrel:  $out/pruv/counter.fc2"
  else
    echo "   tamrel failed"; failed=1
  fi
  if (cd "$out/pruv" && "$bin/vornek" -output { carry } counter > /dev/null 2>&1) &&
     [ -f "$out/pruv/carry.kelv" ]; then
    echo "   vornek:  $out/pruv/carry.kelv"
  else
    echo "   vornek failed"; failed=1
  fi
fi

# Java from an oc5 automaton (with its default application) and from ssc5 equations,
# compiled against the run-time classes of javagen/runtime.
if have juvra; then
  echo "== juvra, dravik"
  mkdir -p "$out/java/oc" "$out/java/ssc"
  cp "$here/tiny.oc" "$out/java/oc/"
  cp "$here/eq.ssc" "$out/java/ssc/"
  if (cd "$out/java/oc" && "$bin/juvra" -default tiny.oc) &&
     (cd "$out/java/ssc" && "$bin/dravik" -default eq.ssc); then
    echo "   Java:    $out/java/oc, $out/java/ssc"
    if command -v javac >/dev/null; then
      if javac -d "$out/java/classes" "$top"/javagen/runtime/*.java "$out"/java/oc/*.java &&
         javac -d "$out/java/classes" -cp "$out/java/classes" "$out"/java/ssc/*.java; then
        echo "            (javac compiles it)"
      else
        echo "   javac failed"; failed=1
      fi
    fi
  else
    echo "   juvra failed"; failed=1
  fi
fi

echo "demo output: $out"
exit $failed

#!/usr/bin/env bash
# Feeds what bexil writes to mirra and to tolva and checks that both read it whole.
#   chain_read.sh BINDIR WORK example X.blif [X.ctbl]   bexil on an example circuit (a plain
#                                                       circuit gets its table from bexil-ctbl)
#   chain_read.sh BINDIR WORK golden CASEDIR            the command of a bexil golden case, run
#                                                       in a scratch copy of its input/
# mirra must end with status 0, print nothing on the standard error stream and write one
# version 6 module with the same net count as bexil's module; a module without "main:" must
# instead get mirra's own refusal. tolva must end with status 0, with no message other
# than its warnings, and write a dc package with one node.
set -u
bin=$(cd "$1" && pwd) work=$2 mode=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "$work"; mkdir -p "$work/run"
work=$(cd "$work" && pwd)
export PATH="$bin:$PATH"
# The programs keep their models until exit by design; leak reports would be noise.
case "${ASAN_OPTIONS:-}" in *detect_leaks*) ;; *) export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ;; esac

fail() { echo "chain_read: $*"; exit 1; }

case "$mode" in
  example)
    blif=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
    if [ $# -ge 5 ]; then
      ctbl=$(cd "$(dirname "$5")" && pwd)/$(basename "$5")
    else
      ctbl=$work/run/plain.ctbl
      python3 "$here/../../bexil/tools/bexil-ctbl" "$blif" "$ctbl" "$work/run/plain.blif" ||
        fail "bexil-ctbl failed"
      blif=$work/run/plain.blif
    fi
    (cd "$work/run" && bexil -ctbl "$ctbl" "$blif") >"$work/run/out.sc" 2>"$work/bexil.err"
    status=$? ;;
  golden)
    case_dir=$(cd "$4" && pwd)
    [ -d "$case_dir/input" ] && cp -a "$case_dir/input/." "$work/run/"
    stdin=/dev/null
    [ -f "$case_dir/stdin" ] && stdin=$case_dir/stdin
    (cd "$work/run" && bash "$case_dir/cmd") <"$stdin" >"$work/run/out.sc" 2>"$work/bexil.err"
    status=$? ;;
  *) fail "unknown mode $mode" ;;
esac
[ "$status" -eq 0 ] || { cat "$work/bexil.err"; fail "bexil ended with status $status"; }
grep -q '^endmodule:' "$work/run/out.sc" || fail "bexil wrote no module"

# mirra reads standard input and writes version 6 on standard output.
mirra <"$work/run/out.sc" >"$work/mirra.out" 2>"$work/mirra.err"
status=$?
if head -1 "$work/run/out.sc" | grep -q 'main:'; then
  [ "$status" -eq 0 ] && [ ! -s "$work/mirra.err" ] ||
    { cat "$work/mirra.err"; fail "mirra ended with status $status"; }
  head -1 "$work/mirra.out" | grep -q '^sc6: ' || fail "mirra wrote no sc6 header"
  [ "$(grep -c '^endmodule:' "$work/mirra.out")" -eq 1 ] || fail "mirra wrote no single module"
  want=$(grep -m1 '^nets: ' "$work/run/out.sc")
  got=$(grep -m1 '^nets: ' "$work/mirra.out")
  [ "$want" = "$got" ] || fail "mirra wrote '$got' for bexil's '$want'"
else
  [ "$status" -eq 1 ] && [ "$(cat "$work/mirra.err")" = "*** mirra : sc module should be a main module" ] ||
    { cat "$work/mirra.err"; fail "mirra did not refuse a module without main: (status $status)"; }
fi

# tolva writes out.dc beside its input.
(cd "$work/run" && tolva out.sc) >"$work/tolva.out" 2>"$work/tolva.err"
status=$?
cat "$work/tolva.err"
[ "$status" -eq 0 ] || { cat "$work/tolva.out"; fail "tolva ended with status $status"; }
# A warning is a header line (tolva reports as wexor) and its indented text; anything
# else is some other message.
if grep -v -E '^\*\*\* wexor: Warning #|^        ' "$work/tolva.err" | grep -q .; then
  fail "tolva printed more than warnings"
fi
[ -f "$work/run/out.dc" ] || fail "tolva wrote no out.dc"
grep -q '^nodes: 1$' "$work/run/out.dc" && grep -q '^endpackage:' "$work/run/out.dc" ||
  fail "out.dc holds no complete package with one node"
echo "chain_read: mirra and tolva read bexil's module"

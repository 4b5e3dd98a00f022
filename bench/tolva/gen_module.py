#!/usr/bin/env python3
"""Writes an sc8 module of N nets for timing tolva: an input, standard nets that
read earlier nets (with access lists), chains of single references for -inline,
registers that read later nets, and one output."""
import random
import sys

def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
    sorted_flag = len(sys.argv) > 2 and sys.argv[2] == "sorted"
    rnd = random.Random(7)
    out = sys.stdout
    out.write("sc8: main: sorted:\n" if sorted_flag else "sc8: main:\n")
    out.write("module: BIG\nsignals: 2\n")
    out.write("0: input: I 0 pure: bool: 0 1 previous: -\n")
    out.write("1: output: O 1 pure: previous: -\nend:\n")
    out.write("variables: 2\n0: $0 %sigbool: 0%\n1: $0 %sigbool: 0%\nend:\n")
    out.write("nets: %d registers: 0 signals: 2\n" % n)
    out.write("0: I 0 1/0 inp: 0\n\n")
    for i in range(1, n - 1):
        kind = i % 10
        if kind == 9 and i + 5 < n - 1:
            out.write("%d: R 0 1/0\naccess: (%d)\nreg: $0 %d\n\n" % (i, i - 1, i + 5))
        elif kind in (3, 4):
            out.write("%d: C 0 1/0\n%s%d\n\n" % (i, "!" if kind == 3 else "", i - 1))
        else:
            a, b = i - 1, rnd.randrange(0, i)
            out.write("%d: S 0 %d/0\naccess: (%d %d)\nor: (%d !%d)\n\n" % (i, kind, a, b, a, b))
    out.write("%d: O 0 1/0 outp: 1\naccess: (%d)\n%d\n\nend:\nendmodule:\n" % (n - 1, n - 2, n - 2))

main()

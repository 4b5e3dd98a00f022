#!/usr/bin/env python3
"""Rewrites the tables of a BLIF model as small gates with the same meaning.

usage: blif_gates.py IN.blif OUT.blif

Every ".names" table becomes one AND gate per row (a single all-ones row over the
row's cared-for columns, inverters folded in as 0 columns) and one OR gate of the
rows (one-hot rows); a table given by its off-set gets a NOR instead, a table without
rows is constant 0 and an all-don't-care row makes the row constant 1. No gate has more
than 12 inputs (wider ones are split), so that yosys reads the result, and no cover
is a tautology, which berkeley-abc's factoring refuses. A net that is read but never
driven is tied to 0. Ports, latches and their initial values stay as they are; the
new nets are named "<net>__g<k>" (made unique). Only the first model is read.
"""
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
from blif_text import logical_lines  # noqa: E402

WIDEST = 12


class Writer:
    def __init__(self, used):
        self.used = used
        self.out = []

    def fresh(self, base):
        k = 0
        while True:
            name = "%s__g%d" % (base, k)
            if name not in self.used:
                self.used.add(name)
                return name
            k += 1

    def gate(self, out, lits, kind):
        """out = AND (kind "and") or OR ("or") of lits, each (net, positive?); NOR ("nor")."""
        if len(lits) > WIDEST:
            parts = []
            for k in range(0, len(lits), WIDEST):
                part = self.fresh(out)
                self.gate(part, lits[k:k + WIDEST], "and" if kind == "and" else "or")
                parts.append((part, True))
            return self.gate(out, parts, kind)
        if not lits:
            self.out.append(".names %s" % out)
            if kind == "and" or kind == "nor":
                self.out.append("1")           # empty AND and empty NOR are 1
            return
        names = " ".join(n for n, _ in lits)
        self.out.append(".names %s %s" % (names, out))
        if kind == "and":
            self.out.append("%s 1" % "".join("1" if p else "0" for _, p in lits))
        elif kind == "or":
            for k, (_, p) in enumerate(lits):
                self.out.append("%s%s%s 1" % ("-" * k, "1" if p else "0", "-" * (len(lits) - k - 1)))
        else:
            self.out.append("%s 1" % "".join("0" if p else "1" for _, p in lits))

    def table(self, ins, out, rows, value):
        if not rows:
            self.out.append(".names %s" % out)     # constant 0
            return
        terms = []
        for plane in rows:
            lits = [(n, c == "1") for c, n in zip(plane, ins) if c != "-"]
            if len(rows) == 1:
                return self.single(out, lits, value)
            term = self.fresh(out)
            self.gate(term, lits, "and")
            terms.append((term, True))
        self.gate(out, terms, "or" if value == "1" else "nor")

    def single(self, out, lits, value):
        if value == "1":
            self.gate(out, lits, "and")
        else:                                      # NOT (AND lits) = OR of negations
            self.gate(out, [(n, not p) for n, p in lits], "or")


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: blif_gates.py IN.blif OUT.blif\n")
        return 2
    with open(argv[1], encoding="latin-1") as f:
        lines = list(logical_lines(f.read()))
    used = set(w for line in lines for w in line.split())
    w = Writer(used)
    head, latches, tables = [], [], []
    driven, read = set(), set()
    seen_model = False
    table = None
    for line in lines:
        words = line.split()
        if not words[0].startswith("."):
            if table is None:
                raise SystemExit("blif_gates: a row outside a table: " + line)
            plane, value = (words[0], words[1]) if len(words) == 2 else ("", words[0])
            table[2].append(plane)
            table[3] = value
            continue
        table = None
        key = words[0]
        if key == ".model":
            if seen_model:
                break
            seen_model = True
            head.append(line)
        elif key in (".inputs", ".outputs"):
            head.append(line)
            (driven if key == ".inputs" else read).update(words[1:])
        elif key == ".names":
            table = [words[1:-1], words[-1], [], "1"]
            tables.append(table)
            driven.add(words[-1])
            read.update(words[1:-1])
        elif key == ".latch":
            latches.append(line)
            driven.add(words[2])
            read.add(words[1])
        elif key in (".end", ".exdc", ".idc"):
            break
        elif key in (".subckt", ".gate", ".mlatch"):
            raise SystemExit("blif_gates: hierarchical BLIF is not handled: " + line)
    for ins, out, rows, value in tables:
        w.table(ins, out, rows, value)
    for n in sorted(read - driven):
        w.out.append(".names %s" % n)
    with open(argv[2], "w") as f:
        f.write("\n".join(head + latches + w.out + [".end"]) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

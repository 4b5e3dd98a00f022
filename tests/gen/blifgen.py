#!/usr/bin/env python3
"""Writes a random sequential BLIF circuit, the same one for the same seed and size.

usage: blifgen.py [options] SEED SIZE OUT.blif     (OUT "-": the standard output)

With the default shape ("mixed"), SIZE is the number of cells (".names" tables and ".latch" lines) wanted; the circuit
has about SIZE // 6 latches (at least one) and SIZE // 10 inputs (at least two, at most
256 + SIZE // 1000).
Every circuit mixes:
  latches     initial values from --inits (default "01"; "0123" adds don't care and
              unknown), shift chains of latches, latches fed straight from an input, a
              constant or another latch, and feedback through the logic;
  tables      on-set and off-set tables with don't-care columns and overlapping rows,
              one table of 13 to 16 inputs in every 40 cells (none with --max-width 12),
              constants 0 and 1, buffers, inverters and chains of buffers;
  outputs     table outputs, latch outputs, buffers of inputs and constants.
The logic between latches is acyclic: a table reads inputs, latch outputs and earlier
tables only.

The shape "ring" (--shape ring) is a small machine whose reachable set takes several
breadth-first steps and is neither tiny nor full: SIZE latches with initial value 0
(14 make the BDD package reorder its variables during reachability), 3 inputs and three
layers of 12 two-input gates (and, or, xor, nand) between them; every third latch
loads the xor of its neighbour and a gate, the others a gate. The options below but
--model do not apply to it; its model is rand<SEED>.

options:
  --shape KIND      mixed (default) or ring
  --inits SET       initial values to choose from, a subset of 0123 (default 01)
  --max-width N     widest table (default 16; 12 keeps every table narrow)
  --names KIND      plain (default): i3, l7, n12, o2; odd: also names such as [7], v.3,
                    x/4:y (read by bexil as they are) and a[3], 5n, $n4 (which it
                    cannot read)
  --undriven N      N nets that tables read but nothing drives (default 0)
  --model NAME      model name (default g<SEED>)
"""
import argparse
import random
import sys


class Namer:
    """Hands out unique net names; in odd mode one name in four is an odd one."""

    ODD = ["[%d]", "v.%d", "x/%d:y", "a[%d]", "%dn", "$n%d", "w%d]", ".q%d"]

    def __init__(self, rng, odd):
        self.rng, self.odd, self.count = rng, odd, 0

    def __call__(self, prefix):
        self.count += 1
        if self.odd and self.rng.random() < 0.25:
            return self.rng.choice(self.ODD) % self.count
        return "%s%d" % (prefix, self.count)


def random_row(rng, width, dash):
    half = dash + (1.0 - dash) / 2
    r = rng.random
    return "".join("-" if x < dash else "0" if x < half else "1"
                   for x in (r() for _ in range(width)))


class Circuit:
    def __init__(self, seed, size, inits, max_width, odd, undriven, model):
        self.rng = rng = random.Random(seed)
        self.name = Namer(rng, odd)
        self.model = model or "g%d" % seed
        size = max(size, 4)
        n_latch = max(1, size // 6)
        n_input = max(2, min(size // 10, 256 + size // 1000))
        self.inputs = [self.name("i") for _ in range(n_input)]
        self.latches = [self.name("l") for _ in range(n_latch)]
        self.undriven = [self.name("u") for _ in range(undriven)]
        self.cells = []      # lines of ".names" blocks, in order
        self.latch_lines = []
        self.outputs = []
        # Nets a table may read: inputs, latch outputs, undriven nets, earlier tables.
        self.readable = self.inputs + self.latches + self.undriven
        self.tables = []
        n_tables = max(1, size - n_latch)
        for k in range(n_tables):
            self.add_table(k, max_width)
        self.add_latches(inits)
        self.pick_outputs()

    def fanin(self, count):
        """count distinct nets, most from the last 64 readable nets, so that large
        circuits stay local as synthesised ones are."""
        rng, pool = self.rng, self.readable
        chosen = []
        for _ in range(count * 3):
            if len(chosen) == count or len(chosen) == len(pool):
                break
            n = len(pool)
            if rng.random() < 0.8:
                net = pool[max(0, n - 64) + int(rng.random() * min(64, n))]
            else:
                net = pool[int(rng.random() * n)]
            if net not in chosen:
                chosen.append(net)
        return chosen

    def table(self, out, ins, rows, value):
        self.cells.append(".names %s" % " ".join(ins + [out]))
        for row in rows:
            self.cells.append(("%s %s" % (row, value)) if ins else value)

    def add_table(self, k, max_width):
        rng = self.rng
        out = self.name("n")
        kind = rng.random()
        if max_width >= 13 and k % 40 == 39:
            ins = self.fanin(rng.randrange(13, min(max_width, 16) + 1))
            rows = [random_row(rng, len(ins), 0.6) for _ in range(rng.randrange(1, 4))]
            self.table(out, ins, rows, rng.choice("10"))
        elif kind < 0.05:     # constant: no row is 0, a lone "1" row is 1
            if rng.random() < 0.5:
                self.cells.append(".names %s" % out)
            else:
                self.table(out, [], [""], "1")
        elif kind < 0.20:     # buffer or inverter, often of the table just made
            src = self.readable[-1] if rng.random() < 0.5 else self.fanin(1)[0]
            self.table(out, [src], [rng.choice("01")], "1")
        else:                 # on-set or off-set table of 2 to 5 inputs
            ins = self.fanin(rng.randrange(2, 6))
            rows = [random_row(rng, len(ins), 0.35) for _ in range(rng.randrange(1, 5))]
            if rng.random() < 0.2 and len(rows) > 1:
                rows.append(rows[0])  # a repeated row changes nothing
            self.table(out, ins, rows, "0" if rng.random() < 0.3 else "1")
        self.readable.append(out)
        self.tables.append(out)

    def add_latches(self, inits):
        rng = self.rng
        for k, q in enumerate(self.latches):
            kind = rng.random()
            if kind < 0.15 and k > 0:
                d = self.latches[k - 1]                 # shift chain
            elif kind < 0.22:
                d = rng.choice(self.inputs)             # straight from an input
            elif kind < 0.25:
                d = q                                   # holds its value for ever
            else:
                d = rng.choice(self.tables[-64:] if rng.random() < 0.7 else self.tables)
            init = rng.choice(inits)
            self.latch_lines.append(".latch %s %s %s" % (d, q, init))

    def pick_outputs(self):
        rng = self.rng
        count = max(1, min(len(self.tables) // 4 + 1, 64 + len(self.tables) // 500))
        # A buffer of an input and a latch seen straight at an output, then tables.
        buf = self.name("o")
        self.table(buf, [rng.choice(self.inputs)], ["1"], "1")
        outs = [buf, rng.choice(self.latches)]
        taken = set(outs)
        # Tables that nothing reads come first, so that little logic is dead.
        read = set()
        for line in self.cells + self.latch_lines:
            words = line.split()
            if words[0] == ".names":
                read.update(words[1:-1])
            elif words[0] == ".latch":
                read.add(words[1])
        unread = [t for t in self.tables if t not in read]
        rng.shuffle(unread)
        for t in unread + rng.sample(self.tables, min(len(self.tables), count)):
            if len(outs) >= count + 2:
                break
            if t not in taken:
                outs.append(t)
                taken.add(t)
        self.outputs = outs

    def write(self, f):
        f.write("# blifgen: random sequential circuit\n")
        f.write(".model %s\n" % self.model)
        f.write(".inputs %s\n" % " ".join(self.inputs))
        f.write(".outputs %s\n" % " ".join(self.outputs))
        for line in self.latch_lines:
            f.write(line + "\n")
        for line in self.cells:
            f.write(line + "\n")
        f.write(".end\n")


class LatchRing:
    """The "ring" shape (see the usage above)."""

    TABLES = {"and": ["11 1"], "or": ["1- 1", "-1 1"], "xor": ["10 1", "01 1"],
              "nand": ["0- 1", "-0 1"]}

    def __init__(self, seed, latches, model):
        rng = random.Random(seed)
        inputs = 3
        tables = self.TABLES
        signals = ["q%d" % k for k in range(latches)] + ["i%d" % k for k in range(inputs)]
        lines = [".model %s" % (model or "rand%d" % seed),
                 ".inputs " + " ".join("i%d" % k for k in range(inputs)), ".outputs o"]
        for k in range(latches):
            lines.append(".latch d%d q%d 0" % (k, k))
        gates = 0
        for _ in range(3):
            fresh = []
            for _ in range(12):
                a, b = rng.sample(signals, 2)
                g = "g%d" % gates
                gates += 1
                lines.append(".names %s %s %s" % (a, b, g))
                lines.extend(tables[rng.choice(sorted(tables))])
                fresh.append(g)
            signals += fresh
        # Each latch loads a gate of the layers or a shift of its neighbour, so
        # that the machine moves through many states.
        gate_nets = signals[latches + inputs:]
        for k in range(latches):
            if k % 3 == 0:
                a = rng.choice(gate_nets)
                lines.append(".names q%d %s d%d" % ((k + 1) % latches, a, k))
                lines.extend(tables["xor"])
            else:
                a = rng.choice(gate_nets)
                lines.append(".names %s d%d" % (a, k))
                lines.append("1 1")
        lines.append(".names q0 q%d o" % (latches - 1))
        lines.append("11 1")
        lines.append(".end")
        self.lines = lines

    def write(self, f):
        f.write("\n".join(self.lines) + "\n")


def main(argv):
    p = argparse.ArgumentParser(description="random sequential BLIF circuit")
    p.add_argument("seed", type=int)
    p.add_argument("size", type=int)
    p.add_argument("out")
    p.add_argument("--shape", choices=("mixed", "ring"), default="mixed")
    p.add_argument("--inits", default="01")
    p.add_argument("--max-width", type=int, default=16)
    p.add_argument("--names", choices=("plain", "odd"), default="plain")
    p.add_argument("--undriven", type=int, default=0)
    p.add_argument("--model")
    a = p.parse_args(argv)
    if not a.inits or any(c not in "0123" for c in a.inits):
        p.error("--inits takes digits among 0123")
    if a.max_width < 2:
        p.error("--max-width must be at least 2")
    if a.shape == "ring":
        if a.size < 2:
            p.error("--shape ring needs at least 2 latches")
        c = LatchRing(a.seed, a.size, a.model)
    else:
        c = Circuit(a.seed, a.size, a.inits, a.max_width, a.names == "odd", a.undriven, a.model)
    if a.out == "-":
        c.write(sys.stdout)
    else:
        with open(a.out, "w") as f:
            c.write(f)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

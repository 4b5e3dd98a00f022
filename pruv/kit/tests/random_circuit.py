#!/usr/bin/env python3
"""Prints a random sequential BLIF circuit for a seed: 14 latches with initial
value 0, 3 inputs and a layer of two-input gates between them, so that the
reachable set takes several breadth-first steps and is neither tiny nor full."""
import random
import sys

seed = int(sys.argv[1])
rng = random.Random(seed)
latches, inputs = 14, 3
signals = [f"q{k}" for k in range(latches)] + [f"i{k}" for k in range(inputs)]
lines = [f".model rand{seed}", ".inputs " + " ".join(f"i{k}" for k in range(inputs)), ".outputs o"]
for k in range(latches):
    lines.append(f".latch d{k} q{k} 0")
tables = {"and": ["11 1"], "or": ["1- 1", "-1 1"], "xor": ["10 1", "01 1"], "nand": ["0- 1", "-0 1"]}
gates = 0
for layer in range(3):
    fresh = []
    for _ in range(12):
        a, b = rng.sample(signals, 2)
        g = f"g{gates}"
        gates += 1
        lines.append(f".names {a} {b} {g}")
        lines.extend(tables[rng.choice(sorted(tables))])
        fresh.append(g)
    signals += fresh
# Each latch loads a gate of the deeper layers or a shift of its neighbour, so
# that the machine moves through many states.
for k in range(latches):
    if k % 3 == 0:
        src = f"q{(k + 1) % latches}"
        a = rng.choice(signals[latches + inputs:])
        lines.append(f".names {src} {a} d{k}")
        lines.extend(tables["xor"])
    else:
        a = rng.choice(signals[latches + inputs:])
        lines.append(f".names {a} d{k}")
        lines.append("1 1")
lines.append(f".names q0 q{latches - 1} o")
lines.append("11 1")
lines.append(".end")
print("\n".join(lines))

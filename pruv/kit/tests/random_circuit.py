#!/usr/bin/env python3
"""Prints the circuit of the reordering runs for a seed: the "ring" shape of
tests/gen/blifgen.py with 14 latches, on the standard output.

usage: random_circuit.py SEED
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests", "gen"))
import blifgen  # noqa: E402

if __name__ == "__main__":
    sys.exit(blifgen.main(["--shape", "ring", sys.argv[1], "14", "-"]))

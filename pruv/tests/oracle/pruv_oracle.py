#!/usr/bin/env python3
"""Explicit-state oracle for pruv's reachability engine.

Reads small BLIF circuits (and random ones drawn from a fixed seed), simulates
every input vector breadth-first from the initial states, and compares with what
the engine probe reports: the number of reachable states, the number of
breadth-first rings, and for each output the length of the shortest witness
(and that the witness itself is a run of the circuit that emits the output).

usage: pruv_oracle.py <probe program> <work dir> [--random N] [--seed S] [circuit.blif ...]
"""
import itertools
import os
import random
import subprocess
import sys


class Circuit:
    def __init__(self):
        self.inputs = []
        self.outputs = []
        self.latches = []   # (data input, latch name, initial value)
        self.tables = {}    # name -> (fanins, rows, value of the listed rows)

    def evaluate(self, state, inputs):
        """Values of every signal for a state (latch name -> 0/1) and an input vector."""
        values = dict(inputs)
        values.update(state)
        memo = {}

        def value(name):
            if name in values:
                return values[name]
            if name in memo:
                return memo[name]
            if name not in self.tables:
                raise ValueError("undefined signal " + name)
            fanins, rows, onset = self.tables[name]
            args = [value(f) for f in fanins]
            hit = any(all(c == '-' or int(c) == a for c, a in zip(cube, args)) for cube in rows)
            result = int(hit) if onset else int(not hit)
            memo[name] = result
            return result

        return value


def parse_blif(path):
    circuit = Circuit()
    with open(path) as f:
        text = f.read().replace('\\\n', ' ')
    lines = [l.split('#', 1)[0].split() for l in text.split('\n')]
    lines = [l for l in lines if l]
    i = 0
    while i < len(lines):
        words = lines[i]
        i += 1
        key = words[0]
        if key == '.inputs':
            circuit.inputs += words[1:]
        elif key == '.outputs':
            circuit.outputs += words[1:]
        elif key == '.latch':
            init = int(words[-1]) if len(words) in (4, 6) else 3
            circuit.latches.append((words[1], words[2], init))
        elif key == '.names':
            names = words[1:]
            fanins, out = names[:-1], names[-1]
            rows, onset = [], 1
            while i < len(lines) and not lines[i][0].startswith('.'):
                row = lines[i]
                i += 1
                if fanins:
                    rows.append(row[0])
                    onset = int(row[1])
                else:
                    rows.append('')
                    onset = int(row[0])
            circuit.tables[out] = (fanins, rows, onset)
    return circuit


def initial_states(circuit):
    choices = []
    for _, name, init in circuit.latches:
        choices.append([init] if init in (0, 1) else [0, 1])
    names = [l[1] for l in circuit.latches]
    return [tuple(c) for c in itertools.product(*choices)], names


def explore(circuit):
    """Breadth-first rings of states (tuples in latch order) under all inputs."""
    starts, names = initial_states(circuit)
    vectors = [dict(zip(circuit.inputs, bits))
               for bits in itertools.product((0, 1), repeat=len(circuit.inputs))]
    seen = set(starts)
    rings = [sorted(set(starts))]
    while True:
        new = set()
        for state in rings[-1]:
            for vec in vectors:
                value = circuit.evaluate(dict(zip(names, state)), vec)
                nxt = tuple(value(d) for d, _, _ in circuit.latches)
                if nxt not in seen:
                    new.add(nxt)
        if not new:
            return rings, vectors, names
        seen |= new
        rings.append(sorted(new))


def shortest_witness(circuit, rings, vectors, names, output):
    for k, ring in enumerate(rings):
        for state in ring:
            for vec in vectors:
                if circuit.evaluate(dict(zip(names, state)), vec)(output):
                    return k + 1
    return 0


def run_probe(probe, blif):
    out = subprocess.run([probe, blif], capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError("probe failed on %s (status %d):\n%s%s"
                           % (blif, out.returncode, out.stdout, out.stderr))
    report = {'outputs': {}, 'traces': {}}
    current = None
    for line in out.stdout.splitlines():
        words = line.split()
        if not words or words[0] != 'probe':
            continue
        kind = words[1]
        if kind in ('states', 'rings', 'kit_rings', 'same_reached'):
            report[kind] = int(float(words[2]))
        elif kind in ('latches', 'inputs'):
            report[kind] = words[2:]
        elif kind == 'output':
            report['outputs'][words[2]] = int(words[3])
            current = words[2]
            report['traces'][current] = []
        elif kind == 'step':
            report['traces'][current].append(tuple(w.strip('-') for w in words[2:4]))
    return report


def check_witness(circuit, names, report, output, length):
    """The engine's witness must start in an initial state, follow the circuit and
    emit the output under its last input."""
    steps = report['traces'][output]
    if len(steps) != length:
        return "witness of %s has %d steps, expected %d" % (output, len(steps), length)
    engine_latches = report['latches']
    # A latch that is also an output was renamed by the engine: match it by position.
    order = [names.index(n) if n in names else pos for pos, n in enumerate(engine_latches)]
    starts, _ = initial_states(circuit)
    state = None
    for k, (sbits, ibits) in enumerate(steps):
        bits = [0] * len(names)
        for pos, b in enumerate(sbits):
            bits[order[pos]] = int(b)
        engine_state = tuple(bits)
        if k == 0 and engine_state not in starts:
            return "witness of %s starts in a non-initial state" % output
        if k > 0 and engine_state != state:
            return "witness of %s leaves the circuit at step %d" % (output, k)
        vec = {name: int(b) for name, b in zip(report['inputs'], ibits)}
        value = circuit.evaluate(dict(zip(names, engine_state)), vec)
        state = tuple(value(d) for d, _, _ in circuit.latches)
        if k == len(steps) - 1 and not value(output):
            return "witness of %s does not emit it at its last step" % output
    return None


def compare(probe, blif):
    circuit = parse_blif(blif)
    rings, vectors, names = explore(circuit)
    report = run_probe(probe, blif)
    problems = []
    states = sum(len(r) for r in rings)
    if report.get('states') != states:
        problems.append("states: engine %s, oracle %d" % (report.get('states'), states))
    for kind in ('rings', 'kit_rings'):
        if report.get(kind) != len(rings):
            problems.append("%s: engine %s, oracle %d" % (kind, report.get(kind), len(rings)))
    if report.get('same_reached') != 1:
        problems.append("the property engine and the kit reach different sets")
    for output in circuit.outputs:
        want = shortest_witness(circuit, rings, vectors, names, output)
        got = report['outputs'].get(output)
        if got != want:
            problems.append("output %s: engine witness %s, oracle %d" % (output, got, want))
        elif want:
            problem = check_witness(circuit, names, report, output, want)
            if problem:
                problems.append(problem)
    return problems, states, len(rings)


def random_blif(rng, path, index):
    """A random sequential circuit: a few inputs, up to 12 latches, random gates;
    some latches are fed straight by an input or a latch, some pairs share one
    data input, and now and then a latch is also an output."""
    n_latch = rng.randint(1, 12)
    n_in = rng.randint(1, 4)
    n_out = rng.randint(1, 3)
    inputs = ["i%d" % k for k in range(n_in)]
    latches = ["s%d" % k for k in range(n_latch)]
    lines = [".model rnd%d" % index]
    gates = []
    pool = inputs + latches
    for g in range(rng.randint(n_latch, 2 * n_latch + 4)):
        fanin = rng.sample(pool, min(len(pool), rng.randint(1, 3)))
        rows = set()
        for _ in range(rng.randint(1, 3)):
            rows.add(''.join(rng.choice('01-') for _ in fanin))
        name = "g%d" % g
        gates.append((name, fanin, sorted(rows), rng.choice((1, 1, 1, 0))))
        pool.append(name)
    gate_names = [g[0] for g in gates]
    data = []
    for k in range(n_latch):
        r = rng.random()
        if r < 0.15:
            data.append(rng.choice(inputs + latches))
        elif r < 0.3 and data:
            data.append(rng.choice(data))
        else:
            data.append(rng.choice(gate_names))
    outputs = rng.sample(gate_names, min(n_out, len(gate_names)))
    if rng.random() < 0.25:
        outputs.append(rng.choice(latches))
    lines.append(".inputs " + " ".join(inputs))
    lines.append(".outputs " + " ".join(outputs))
    for d, s in zip(data, latches):
        lines.append(".latch %s %s %d" % (d, s, rng.randint(0, 1)))
    for name, fanin, rows, onset in gates:
        lines.append(".names " + " ".join(fanin + [name]))
        for row in rows:
            lines.append("%s %d" % (row, onset))
    lines.append(".end")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main(argv):
    probe, work = argv[1], argv[2]
    count, seed, files = 0, 20001023, []
    args = argv[3:]
    while args:
        word = args.pop(0)
        if word == '--random':
            count = int(args.pop(0))
        elif word == '--seed':
            seed = int(args.pop(0))
        else:
            files.append(word)
    os.makedirs(work, exist_ok=True)
    rng = random.Random(seed)
    for k in range(count):
        path = os.path.join(work, "rnd%03d.blif" % k)
        random_blif(rng, path, k)
        files.append(path)
    failed = 0
    for blif in files:
        try:
            problems, states, rings = compare(probe, blif)
        except Exception as error:  # a probe crash is a failure of this circuit
            problems, states, rings = [str(error)], 0, 0
        status = "ok" if not problems else "FAIL"
        print("%s %s: %d states, %d rings" % (status, os.path.basename(blif), states, rings))
        for p in problems:
            print("    " + p)
        failed += bool(problems)
    print("%d of %d circuits disagree" % (failed, len(files)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

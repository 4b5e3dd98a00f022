#!/usr/bin/env python3
"""Explicit-state oracle for the idle-forever and termination checks.

For each circuit (hand circuits, then random ones from a fixed seed, most of
them with a "ROOT_RETURN_" output) and a few random conditions (inputs forced
present or absent, outputs in the lists PRUV_ONE and PRUV_ZERO, hidden outputs)
it asks the check probe the four questions and answers them itself on the
explicit state graph:
  can terminate:  an exit state is reached from an initial state under the condition;
  must terminate: no run from an initial state under the condition avoids the
                  exit states forever;
  can idle:       every run from an initial state under the condition meets a
                  step at which the output condition holds (the answer of the
                  idle question when runs that avoid the condition are sought);
  must idle:      no reachable state emits a visible output under any input.
The exit states are the successors of the reachable (state, input) pairs in
which ROOT_RETURN_ holds. Some circuits get a random input relation file, which
bounds the reachable states and every move. With --hand, each answer must come out both 0 and 1
over the hand circuits, so that none of them is tested on one value only.

usage: liveness_oracle.py <check probe> <work dir> [--random N] [--seed S]
                          [--conditions K] [--hand circuit.blif ...] [circuit.blif ...]
"""
import os
import random
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pruv_oracle import parse_blif, initial_states  # noqa: E402
from emission_oracle import (allowed_vectors, next_state, parse_options,  # noqa: E402
                             random_circuit, random_relation, relation_image, rename_tokens,
                             run_cases)

QUESTIONS = ("must_exit", "may_exit", "may_idle", "must_idle")


def keep_cycles(nodes, edges):
    """The nodes that start an infinite path inside nodes: drop, until none is
    left to drop, every node without an edge to a node still kept."""
    kept = set(nodes)
    changed = True
    while changed:
        changed = False
        for n in list(kept):
            if not any(m in kept for m in edges.get(n, ())):
                kept.discard(n)
                changed = True
    return kept


def reach(starts, edges):
    seen, todo = set(starts), list(starts)
    while todo:
        n = todo.pop()
        for m in edges.get(n, ()):
            if m not in seen:
                seen.add(m)
                todo.append(m)
    return seen


def answers(circuit, present, absent, one, zero, hide, relation):
    """The four answers; relation (or None) is the input relation of the machine,
    which bounds its reachable states and every move."""
    starts, names = initial_states(circuit)
    every = allowed_vectors(circuit, set(), set(), relation)
    space = set(starts)
    todo = list(starts)
    while todo:
        s = todo.pop()
        for vec in every:
            nxt, _ = next_state(circuit, names, s, vec)
            if nxt not in space:
                space.add(nxt)
                todo.append(nxt)
    vectors = allowed_vectors(circuit, present, absent, relation)
    moves = {}  # state -> [(vector, successor, value function)]
    for s in space:
        moves[s] = []
        for vec in every:
            nxt, value = next_state(circuit, names, s, vec)
            moves[s].append((vec, nxt, value))
    allowed = lambda vec: vec in vectors  # noqa: E731

    exits = set()
    if "ROOT_RETURN_" in circuit.tables or "ROOT_RETURN_" in circuit.inputs:
        for s in space:
            for vec, nxt, value in moves[s]:
                if value("ROOT_RETURN_"):
                    exits.add(nxt)

    result = {}
    edges = {s: [n for vec, n, _ in moves[s] if allowed(vec)] for s in space}
    result["may_exit"] = int(bool(reach(starts, edges) & exits))
    avoiding = {s: ([] if s in exits else edges[s]) for s in space}
    before = reach([s for s in starts if s not in exits], avoiding) - exits
    result["must_exit"] = int(not keep_cycles(before, avoiding))

    def condition(value):
        return all(value(o) for o in one) and not any(value(o) for o in zero)
    quiet = {s: [n for vec, n, value in moves[s] if allowed(vec) and not condition(value)]
             for s in space}
    result["may_idle"] = int(not keep_cycles(reach(starts, quiet), quiet))

    # The machine makes ROOT_RETURN_ an output when the file does not.
    outputs = list(circuit.outputs)
    if "ROOT_RETURN_" in circuit.tables and "ROOT_RETURN_" not in outputs:
        outputs.append("ROOT_RETURN_")
    visible = [o for o in outputs if o not in hide]
    emits = any(value(o) for s in space for _, _, value in moves[s] for o in visible)
    result["must_idle"] = int(not emits)
    return result


def run_probe(probe, cwd, args):
    out = subprocess.run([probe, "liveness"] + args, cwd=cwd, capture_output=True, text=True)
    if out.returncode != 0:
        raise RuntimeError("probe failed (status %d):\n%s" % (out.returncode, out.stderr))
    got = {}
    for line in out.stdout.splitlines():
        words = line.split()
        if len(words) == 3 and words[0] == "probe":
            got[words[1]] = int(words[2])
        elif words == ["probe", "inconsistent"]:
            got["inconsistent"] = 1
    return got


def random_condition(rng, circuit):
    present = {n for n in circuit.inputs if rng.random() < 0.2}
    absent = {n for n in circuit.inputs if n not in present and rng.random() < 0.2}
    one = {o for o in circuit.outputs if rng.random() < 0.25}
    zero = {o for o in circuit.outputs if o not in one and rng.random() < 0.2}
    hide = {o for o in circuit.outputs if rng.random() < 0.5}
    return present, absent, one, zero, hide


def with_return(rng, path):
    """Makes one gate of a random circuit its ROOT_RETURN_ output, most of the time."""
    circuit = parse_blif(path)
    gates = [g for g in circuit.tables if g.startswith("g")]
    if gates and rng.random() < 0.8:
        rename_tokens(path, {rng.choice(gates): "ROOT_RETURN_"})


def check_circuit(probe, source, work, rng, conditions, seen):
    os.makedirs(work, exist_ok=True)
    blif = "c.blif"
    shutil.copy(source, os.path.join(work, blif))
    circuit = parse_blif(os.path.join(work, blif))
    problems = []
    relation, rel_file = None, []
    if rng.random() < 0.3:
        random_relation(rng, circuit, os.path.join(work, "rel.blif"))
        relation = relation_image(os.path.join(work, "rel.blif"))
        rel_file = ["rel.blif"]
    cases = [(set(), set(), set(), set(), set())]
    cases += [random_condition(rng, circuit) for _ in range(conditions)]
    for present, absent, one, zero, hide in cases:
        args = []
        for flag, names in (("-present", present), ("-absent", absent), ("-one", one),
                            ("-zero", zero), ("-hide", hide)):
            for n in sorted(names):
                args += [flag, n]
        got = run_probe(probe, work, args + [blif] + rel_file)
        if got.get("inconsistent"):
            if allowed_vectors(circuit, present, absent, relation):
                problems.append("the probe finds %s inconsistent; it is not" % ' '.join(args))
            continue
        want = answers(circuit, present, absent, one, zero, hide, relation)
        want["must_exit_again"] = want["must_exit"]
        for q in QUESTIONS + ("must_exit_again",):
            seen.setdefault(q, set()).add(want[q])
            if got.get(q) != want[q]:
                problems.append("%s with %s: probe %s, oracle %d"
                                % (q, ' '.join(args) or "no condition", got.get(q), want[q]))
    return problems


def main(argv):
    probe, work = os.path.abspath(argv[1]), argv[2]
    options = parse_options(argv[3:], 20261227)
    seed, hand, conditions = options['seed'], options['hand'], options['conditions']
    os.makedirs(work, exist_ok=True)
    rng = random.Random(seed)
    files = list(options['files'])
    for k in range(options['random']):
        path = os.path.join(work, "rnd%03d.blif" % k)
        random_circuit(rng, path, k)
        with_return(rng, path)
        files.append(path)
    hand_seen = {}
    # Hand circuits get more conditions: each answer must show both values there.
    failed = run_cases(work, seed, hand,
                       lambda blif, case: check_circuit(probe, blif, case, rng,
                                                        max(conditions, 12), hand_seen))
    failed += run_cases(os.path.join(work, "more"), seed, files,
                        lambda blif, case: check_circuit(probe, blif, case, rng, conditions, {}))
    if hand:
        for q in QUESTIONS:
            if hand_seen.get(q) != {0, 1}:
                failed += 1
                print("FAIL the hand circuits give %s only %s" % (q, sorted(hand_seen.get(q, ()))))
    print("%d of %d circuits disagree (seed %d)" % (failed, len(hand) + len(files), seed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

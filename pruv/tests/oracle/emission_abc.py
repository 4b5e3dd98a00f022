#!/usr/bin/env python3
"""vornek on public benchmark circuits against berkeley-abc.

For each circuit of $QUORIN_BENCH_DIR named on the command line, vornek checks
every output. Then, output by output on the output's cone:
  - an output vornek finds emitted at depth d: its scenario is replayed cycle by
    cycle, and bmc3 must find the output asserted first in frame d - 1;
  - an output vornek finds never emitted: pdr must prove it.
Without QUORIN_BENCH_DIR, or without berkeley-abc, the test is skipped (status 77).

usage: emission_abc.py <vornek> <work dir> circuit-name ...
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pruv_oracle import parse_blif  # noqa: E402
from emission_oracle import VERDICT, read_scenario, replay, scenario_text  # noqa: E402

SKIP = 77
ASSERTED = re.compile(r'^Output 0 of miter .* was asserted in frame (\d+)\.')


def abc_verdicts(blif, jobs):
    """jobs: (output index, 'bmc' with frame bound, or 'pdr'); one result per job:
    the first failing frame, 'proved', or None."""
    script = ""
    for index, kind, frames in jobs:
        check = "bmc3 -F %d" % frames if kind == 'bmc' else "pdr -T 120"
        script += "read_blif %s; strash; cone -O %d -s; %s; " % (blif, index, check)
    out = subprocess.run(["berkeley-abc", "-c", script], capture_output=True, text=True,
                         timeout=1800)
    results = []
    for line in out.stdout.splitlines():
        m = ASSERTED.match(line)
        if m:
            results.append(int(m.group(1)))
        elif line.startswith("Property proved") or "No output asserted" in line:
            results.append('proved' if line.startswith("Property proved") else None)
    return results


def check(vornek, work, blif):
    os.makedirs(work, exist_ok=True)
    shutil.copy(blif, os.path.join(work, "c.blif"))
    circuit = parse_blif(os.path.join(work, "c.blif"))
    outputs = circuit.outputs
    out = subprocess.run([vornek, "-output", "{"] + outputs + ["}", "c.blif"], cwd=work,
                         capture_output=True, text=True, timeout=1800)
    if out.returncode != 0:
        return ["vornek failed (status %d):\n%s" % (out.returncode, out.stderr)]
    verdicts = {}
    for line in out.stderr.splitlines():
        m = VERDICT.match(line)
        if m:
            verdicts[m.group(1)] = m.group(2)
    problems, jobs = [], []
    for index, output in enumerate(outputs):
        verdict = verdicts.get(output)
        if verdict == "NEVER EMITTED":
            jobs.append((index, 'pdr', 0))
            continue
        if verdict != "POSSIBLY EMITTED":
            problems.append("%s: no verdict" % output)
            continue
        path = os.path.join(work, output + ".kelv")
        steps, error = read_scenario(path, circuit.inputs)
        if not error:
            with open(path) as f:
                if f.read() != scenario_text(output + ".kelv", "c.blif", output, steps,
                                             circuit.inputs):
                    error = "scenario layout differs"
        if not error:
            error = replay(circuit, steps, set(), set(), output, 1)
        if error:
            problems.append("%s: %s" % (output, error))
            continue
        jobs.append((index, 'bmc', len(steps)))
    results = abc_verdicts(os.path.join(work, "c.blif"), jobs)
    if len(results) != len(jobs):
        return problems + ["berkeley-abc gave %d answers for %d outputs" % (len(results), len(jobs))]
    for (index, kind, depth), result in zip(jobs, results):
        output = outputs[index]
        if kind == 'pdr' and result != 'proved':
            problems.append("%s: vornek never emits it, pdr answers %s" % (output, result))
        elif kind == 'bmc' and result != depth - 1:
            problems.append("%s: vornek depth %d, bmc3 first frame %s" % (output, depth, result))
    return problems


def main(argv):
    bench = os.environ.get("QUORIN_BENCH_DIR")
    if not bench:
        print("skipped: QUORIN_BENCH_DIR is not set (public benchmark circuits)")
        return SKIP
    if not shutil.which("berkeley-abc"):
        print("skipped: berkeley-abc is not installed")
        return SKIP
    vornek, work = os.path.abspath(argv[1]), argv[2]
    failed = 0
    for name in argv[3:]:
        blif = os.path.join(bench, name + ".blif")
        if not os.path.exists(blif):
            print("FAIL %s: not in %s" % (name, bench))
            failed += 1
            continue
        case = os.path.join(work, name)
        problems = check(vornek, case, blif)
        print("%s %s: %d outputs" % ("FAIL" if problems else "ok", name,
                                     len(parse_blif(blif).outputs)))
        for p in problems:
            print("    " + p)
        if problems:
            failed += 1
        else:
            shutil.rmtree(case, ignore_errors=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

"""Compares the generated Java with the oracle, step by step.

Usage: compare.py BIN RUNTIME HARNESS WORKDIR [--seeds A B] [--hand FILE STEPS ...]

Every module (seeded random oc5 and ssc5 ones, and hand-written ones) goes
through juvra or dravik (with and without variable arrays), all Java files
are compiled together with javac -Xlint:all -Werror against the run-time
classes, and one JVM runs every machine on its reactions. The harness trace
of each machine must equal the interpreter's. A failure names the module (and
its seed) and leaves its files in WORKDIR.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen import OcGen, SscGen  # noqa: E402
from interp import run  # noqa: E402


def main(argv):
    bindir, runtime, harness, work = argv[:4]
    rest = argv[4:]
    seeds = (0, 0)
    hand = []
    while rest:
        if rest[0] == "--seeds":
            seeds = (int(rest[1]), int(rest[2]))
            rest = rest[3:]
        elif rest[0] == "--hand":
            hand.append((rest[1], rest[2]))
            rest = rest[3:]
        else:
            raise SystemExit("unknown argument " + rest[0])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    cases = []  # (label, program, options, module text, steps text, class name)
    for seed in range(*seeds):
        g = OcGen(seed, "Oc%d" % seed)
        cases.append(("oc seed %d" % seed, "juvra", [], g.module(), g.steps(12), "Oc%d" % seed))
        g = SscGen(seed, "Ssc%d" % seed)
        text, steps = g.module(), g.steps(12)
        cases.append(("ssc seed %d" % seed, "dravik", [], text, steps, "Ssc%d" % seed))
        flat = text.replace("module: Ssc%d" % seed, "module: Flat%d" % seed)
        cases.append(("ssc seed %d without arrays" % seed, "dravik", ["-no_var_array"], flat, steps, "Flat%d" % seed))
    for module, steps in hand:
        text = open(module).read()
        name = [l.split()[1] for l in text.splitlines() if l.startswith("module:")][0]
        prog = "dravik" if text.lstrip().startswith("ssc5:") else "juvra"
        cases.append(("hand " + os.path.basename(module), prog, [], text, open(steps).read(), name))

    java_dir = os.path.join(work, "java")
    os.makedirs(java_dir)
    expected = {}
    harness_args = []
    for label, prog, opts, text, steps, cls in cases:
        case_dir = os.path.join(work, cls)
        os.makedirs(case_dir)
        with open(os.path.join(case_dir, "module.txt"), "w") as f:
            f.write(text)
        with open(os.path.join(case_dir, "steps.txt"), "w") as f:
            f.write(steps)
        r = subprocess.run([os.path.join(bindir, prog), "-default"] + opts + ["module.txt"],
                           cwd=case_dir, capture_output=True, text=True)
        if r.returncode != 0:
            print("FAIL %s: %s ended with %d: %s (files in %s)" % (label, prog, r.returncode, r.stderr, case_dir))
            return 1
        for name in os.listdir(case_dir):
            if name.endswith(".java"):
                shutil.copy(os.path.join(case_dir, name), java_dir)
        expected[cls] = (label, case_dir, run(text, steps))
        harness_args += [cls, os.path.join(case_dir, "steps.txt")]

    sources = [os.path.join(java_dir, n) for n in sorted(os.listdir(java_dir))]
    classes = os.path.join(work, "classes")
    r = subprocess.run(["javac", "-Xlint:all", "-Werror", "-d", classes]
                       + runtime_sources(runtime) + [harness] + sources, capture_output=True, text=True)
    if r.returncode != 0:
        print("FAIL: javac rejected the generated Java (sources in %s):\n%s" % (java_dir, r.stdout + r.stderr))
        return 1
    r = subprocess.run(["java", "-cp", classes, "Harness"] + harness_args, capture_output=True, text=True)
    if r.returncode != 0:
        print("FAIL: the harness ended with %d:\n%s" % (r.returncode, r.stderr))
        return 1
    traces = {}
    current = None
    for line in r.stdout.splitlines(True):
        if line.startswith("== "):
            current = line[3:].strip()
            traces[current] = ""
        else:
            traces[current] += line
    failed = 0
    for cls, (label, case_dir, want) in expected.items():
        got = traces.get(cls)
        if got != want:
            failed += 1
            with open(os.path.join(case_dir, "oracle.txt"), "w") as f:
                f.write(want)
            with open(os.path.join(case_dir, "java.txt"), "w") as f:
                f.write(got or "")
            print("FAIL %s: the Java trace differs from the oracle's (see %s, oracle.txt and java.txt)"
                  % (label, case_dir))
    print("%d machines compared, %d differ" % (len(expected), failed))
    return 1 if failed else 0


def runtime_sources(runtime):
    return [os.path.join(runtime, n) for n in sorted(os.listdir(runtime)) if n.endswith(".java")]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

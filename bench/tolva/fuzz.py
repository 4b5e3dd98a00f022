#!/usr/bin/env python3
"""Forking fuzz driver for tolva: mutates the golden sc inputs (numbers, lines,
bytes) and runs a sanitizer build of tolva on each mutant with random options.
Reports crashes (a signal, a status other than 0, 1 and 2, a sanitizer report)
and hangs, and keeps each offending input. Given a hadel, every dc file of a run that
succeeded must also read back through it. Only prints.
    bench/tolva/fuzz.py path/to/tolva [seconds] [seed] [path/to/hadel]"""
import glob
import os
import random
import re
import subprocess
import sys
import tempfile
import time

def mutate(rnd, text, corpus):
    lines = text.split("\n")
    for _ in range(rnd.randint(1, 4)):
        choice = rnd.randrange(7)
        if choice == 0 and lines:  # a number becomes another one
            i = rnd.randrange(len(lines))
            nums = list(re.finditer(r"\d+", lines[i]))
            if nums:
                m = rnd.choice(nums)
                value = rnd.choice([0, 1, 2, 5, 9, 60, 99, 2**31 - 1, rnd.randint(0, 40)])
                lines[i] = lines[i][: m.start()] + str(value) + lines[i][m.end():]
        elif choice == 1 and lines:
            del lines[rnd.randrange(len(lines))]
        elif choice == 2 and lines:
            i = rnd.randrange(len(lines))
            lines.insert(i, lines[rnd.randrange(len(lines))])
        elif choice == 3:  # a line from another input
            other = rnd.choice(corpus).split("\n")
            lines.insert(rnd.randrange(len(lines) + 1), rnd.choice(other))
        elif choice == 4 and lines:
            i = rnd.randrange(len(lines))
            lines[i] = lines[i].replace("!", "", 1) if "!" in lines[i] else "!" + lines[i]
        elif choice == 5 and lines:
            i = rnd.randrange(len(lines))
            if lines[i]:
                j = rnd.randrange(len(lines[i]))
                lines[i] = lines[i][:j] + rnd.choice("$!-#@?()%: 0123456789ax\"") + lines[i][j + 1:]
        else:
            text2 = "\n".join(lines).replace("sorted:", "", 1)
            lines = text2.split("\n")
    return "\n".join(lines)

def main():
    tolva = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    rnd = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    hadel = os.path.abspath(sys.argv[4]) if len(sys.argv) > 4 else None
    here = os.path.dirname(os.path.abspath(__file__))
    golden = os.path.join(here, "..", "..", "sctodc", "tests", "golden")
    corpus = []
    for path in glob.glob(os.path.join(golden, "*", "input", "*")) + glob.glob(
            os.path.join(golden, "*", "stdin")):
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, errors="replace") as f:
                text = f.read()
            if "module:" in text:
                corpus.append(text)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    crashes = runs = unreadable = 0
    statuses = {}
    end = time.time() + seconds
    keep = tempfile.mkdtemp(prefix="tolva-fuzz-")
    while time.time() < end:
        text = mutate(rnd, rnd.choice(corpus), corpus)
        options = [o for o in ("-inline", "-header", "-nopragma") if rnd.random() < 0.4]
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work, "in.sc"), "w") as f:
                f.write(text)
            try:
                proc = subprocess.run([tolva] + options + ["in.sc"], cwd=work, env=env,
                                      capture_output=True, timeout=10)
                status, err = proc.returncode, proc.stderr.decode(errors="replace")
            except subprocess.TimeoutExpired:
                status, err = "hang", ""
            reader = ""
            if hadel and status == 0 and os.path.getsize(os.path.join(work, "in.dc")):
                back = subprocess.run([hadel, "in.dc"], cwd=work, env=env, capture_output=True,
                                      timeout=10)
                if back.returncode != 0:
                    reader = back.stdout.decode(errors="replace") + \
                        back.stderr.decode(errors="replace")
        if reader:
            unreadable += 1
            name = os.path.join(keep, "unreadable%d.sc" % unreadable)
            with open(name, "w") as f:
                f.write(text)
            print("dc not read back (options %s): %s\n%s" % (options, name, reader[-1000:]))
        runs += 1
        statuses[status] = statuses.get(status, 0) + 1
        bad = status == "hang" or status not in (0, 1, 2) or "Sanitizer" in err or \
            "runtime error" in err
        if bad:
            crashes += 1
            name = os.path.join(keep, "crash%d.sc" % crashes)
            with open(name, "w") as f:
                f.write(text)
            print("crash (status %s, options %s): %s\n%s" % (status, options, name, err[-2000:]))
    print("runs: %d  crashes and hangs: %d  dc not read back: %d  statuses: %s  kept in %s" %
          (runs, crashes, unreadable, statuses, keep))

main()

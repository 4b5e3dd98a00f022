#!/usr/bin/env python3
"""Fuzz driver of the chain: mutants of the files one program reads, passed on to
the next program as a user's script would.

  sc    sc mutants through tolva, its dc through hadel, its Verilog through iverilog
        and its VHDL through ghdl
  dc    dc mutants through hadel, its Verilog through iverilog, its VHDL through ghdl
        (analysed, and each entity elaborated)
  blif  BLIF mutants through bexil (with a table from bexil-ctbl), its sc through
        mirra and tolva

The rule checked at every step: what a program writes with status 0, the next
program reads; or a program refuses its input with a message and a non-zero
status. A crash, a sanitizer report, a hang, a silent failure, a refusal of a
file the previous program wrote with status 0 (a reader that does not take what
its writer writes), or HDL that the outside tool rejects is a finding. Every
finding prints its seed and iteration and keeps its files under
<work>/findings/.

usage: chain_fuzz.py --bin DIR --src DIR --work DIR --direction sc|dc|blif
                     [--seed N] [--seconds S] [--iterations N]
"""
import argparse
import glob
import os
import random
import re
import shutil
import subprocess
import sys
import time

TIMEOUT = 30  # seconds for one program run
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:")
# Rejections by ghdl that are known and left, counted apart from the findings:
# hadel does not check the types of a dc file's expressions (tolva writes them
# well typed; a mutant need not be), and an external type is declared with the
# text "type t ;" and "constant tInitVal ;", which no VHDL tool takes.
GHDL_KNOWN = [("dc types unchecked", re.compile(r"can't match|can't associate|cannot convert expression to|"
                                                r"no function declarations for|"
                                                r"type of .* is|not compatible with type|type mark|"
                                                r"no overloaded function found")),
              ("external type in VHDL", re.compile(r"':' is expected instead of ';'\n.*InitVal|"
                                                   r"missing full type declaration|"
                                                   r"is not a full type|incomplete type"))]
# Elaboration of a design whose data package declares functions or procedures
# needs their bodies, which the user writes: the driver writes bodies that do
# nothing (stub_body); what elaboration then still misses is counted apart.
GHDL_USER_PARTS = re.compile(r"body|not analyzed|cannot be elaborated|unit .* not found")
DATA_PACKAGE = re.compile(r"^package (\S+) is$(.*?)^end \1 ;$", re.M | re.S)
SUBPROGRAM = re.compile(r"^(procedure .*?|function .*?return (\S+)) ;$", re.M)
# Errors of running the design on inputs of no value (a division by zero, an
# index out of range): the inputs of a mutant, not the text hadel wrote.
GHDL_RUN_ERRORS = re.compile(r"bound check failure|division by 0|overflow|index .* out of|"
                             r"simulation failed|range check failure")
# What an HDL tool reports about the parts of a design that hadel leaves to the
# user (sub-modules of functions and procedures, macros of user types): not
# faults of the text hadel writes.
IVERILOG_USER_PARTS = re.compile(r"Unknown module type|unknown module|macro .* undefined|"
                                 r"error: Unable to bind|Elaboration failed|I give up|error\(s\) during elaboration"
                                 r"|were not defined by the design|instance type")

WEIRD_NAMES = ["_3__2_0_0_0", "a", "A", "a_b", "a__b", "clk", "rst", "entity", "wire", "t:", "x:", "F_3",
               "FLOW_1", "main", "COMBINATIONAL", "in", "_", "__", "Integer", "x" * 1100]
NUMBERS = ["0", "1", "2", "3", "-1", "7", "116", "2147483647", "2147483648", "99999999999", "00"]


class Finding(Exception):
    pass


class Known(Exception):
    pass


def run(cmd, cwd, stdin=None):
    """Runs one program: (status, stdout, stderr); a hang is a finding."""
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    if "detect_leaks" not in env["ASAN_OPTIONS"]:
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    p = None
    # A busy machine can stall a run: only a second, ten times longer wait that
    # runs out too is a hang.
    for limit in (TIMEOUT, 10 * TIMEOUT):
        if stdin is not None:
            stdin.seek(0)
        try:
            p = subprocess.run(cmd, cwd=cwd, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               timeout=limit, env=env)
            break
        except subprocess.TimeoutExpired:
            continue
    if p is None:
        raise Finding("%s hangs (more than %d s)" % (" ".join(cmd), 10 * TIMEOUT))
    out = p.stdout.decode("latin-1")
    err = p.stderr.decode("latin-1")
    if p.returncode < 0 or p.returncode >= 128 and p.returncode != 255:
        raise Finding("%s ends with status %d (a signal)\n%s" % (" ".join(cmd), p.returncode, err[-2000:]))
    if SANITIZER.search(err) or SANITIZER.search(out):
        raise Finding("%s: sanitizer report or internal error\n%s" % (" ".join(cmd), (err + out)[-3000:]))
    if p.returncode != 0 and not (err.strip() or out.strip()):
        raise Finding("%s fails with status %d and no message" % (" ".join(cmd), p.returncode))
    return p.returncode, out, err


# ---- mutation of text files, token by token and line by line

TOKEN = re.compile(r"\s+|[A-Za-z_][A-Za-z0-9_]*:?|\d+|.", re.S)


def mutate(text, rng):
    tokens = TOKEN.findall(text)
    words = [i for i, t in enumerate(tokens) if not t.isspace()]
    lines = text.split("\n")
    for _ in range(rng.randint(1, 3)):
        op = rng.randrange(9)
        if op <= 4 and words:
            i = rng.choice(words)
            t = tokens[i]
            if op == 0:
                tokens[i] = ""
            elif op == 1:
                tokens[i] = t + " " + t
            elif op == 2:
                tokens[i] = rng.choice(NUMBERS) if t.isdigit() else tokens[rng.choice(words)]
            elif op == 3:
                tokens[i] = rng.choice(WEIRD_NAMES) if re.match(r"[A-Za-z_]", t) else rng.choice(NUMBERS)
            else:
                j = rng.choice(words)
                tokens[i], tokens[j] = tokens[j], tokens[i]
            text = "".join(tokens)
            lines = text.split("\n")
        elif lines:
            i = rng.randrange(len(lines))
            if op == 5:
                del lines[i]
            elif op == 6:
                lines.insert(i, lines[i])
            elif op == 7:
                j = rng.randrange(len(lines))
                lines[i], lines[j] = lines[j], lines[i]
            else:
                lines.insert(i, lines[rng.randrange(len(lines))])
            text = "\n".join(lines)
            tokens = TOKEN.findall(text)
            words = [k for k, t in enumerate(tokens) if not t.isspace()]
    return text


# ---- the three directions

def stub_body(vhdl_text):
    """A body for the data package of hadel's VHDL, or None: each procedure does
    nothing, each function returns its result type's first value."""
    m = DATA_PACKAGE.search(vhdl_text)
    if m is None or SUBPROGRAM.search(m.group(2)) is None:
        return None
    body = ["package body %s is" % m.group(1)]
    for decl in SUBPROGRAM.finditer(m.group(2)):
        if decl.group(2) is None:
            body.append("%s is begin end ;" % decl.group(1))
        else:
            body.append("%s is variable r : %s; begin return r; end ;" % (decl.group(1), decl.group(2)))
    body.append("end %s ;" % m.group(1))
    return "\n".join(body) + "\n"


def hdl_checks(d, dc_name, vhdl):
    """hadel on a dc file in sorted and unsorted mode, then the outside tools."""
    runs = [["-8bit"], ["-8bit", "-unsorted"]]
    if vhdl:
        runs += [["-vhdl"], ["-vhdl", "-unsorted"]]
    for opts in runs:
        for f in glob.glob(os.path.join(d, "*.v")) + glob.glob(os.path.join(d, "*.vhd")):
            os.remove(f)
        status, out, err = run([os.path.join(BIN, "hadel")] + opts + [dc_name], d)
        if status != 0:
            continue
        for f in sorted(glob.glob(os.path.join(d, "*.v"))):
            p = subprocess.run(["iverilog", "-g2005", "-o", os.devnull, f], cwd=d, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, timeout=120)
            text = p.stdout.decode("latin-1")
            bad = [l for l in text.splitlines() if "error" in l.lower() and not IVERILOG_USER_PARTS.search(l)]
            if p.returncode != 0 and bad and re.search(r"macro \S+ undefined", text):
                # Constants and types are macros of the user's data file: undefined,
                # they leave holes that no text of hadel's can fill.
                raise Known("user macros undefined")
            if p.returncode != 0 and bad:
                raise Finding("hadel %s wrote Verilog that iverilog rejects:\n%s" % (" ".join(opts), text[-3000:]))
        for f in sorted(glob.glob(os.path.join(d, "*.vhd"))):
            work = os.path.join(d, "ghdl_work")
            shutil.rmtree(work, ignore_errors=True)
            os.makedirs(work)
            p = subprocess.run(["ghdl", "-a", "--std=08", "--workdir=" + work, f], cwd=d, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, timeout=120)
            if p.returncode != 0:
                text = p.stdout.decode("latin-1")
                for label, pattern in GHDL_KNOWN:
                    if pattern.search(text):
                        raise Known(label)
                raise Finding("hadel %s wrote VHDL that ghdl rejects:\n%s" % (" ".join(opts), text[-3000:]))
            # Elaboration finds what analysis cannot: a signal that two
            # processes drive. The design runs for one cycle of no time.
            with open(f, encoding="latin-1") as vhd:
                vhdl_text = vhd.read()
            entities = re.findall(r"^entity (\S+) is$", vhdl_text, re.M)
            body = stub_body(vhdl_text)
            if body is not None:
                stub = os.path.join(work, "stub_body.vhd")
                with open(stub, "w", encoding="latin-1") as b:
                    b.write(body)
                subprocess.run(["ghdl", "-a", "--std=08", "--workdir=" + work, stub], cwd=d,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
            for entity in entities:
                p = subprocess.run(["ghdl", "--elab-run", "--std=08", "--workdir=" + work, entity, "--stop-time=0ns"],
                                   cwd=d, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
                text = p.stdout.decode("latin-1")
                if p.returncode != 0 and GHDL_USER_PARTS.search(text):
                    raise Known("user subprograms have no body")
                if p.returncode != 0 and not GHDL_RUN_ERRORS.search(text):
                    raise Finding("hadel %s wrote VHDL that ghdl cannot elaborate:\n%s" % (" ".join(opts),
                                                                                          text[-3000:]))


def step_sc(d, text):
    with open(os.path.join(d, "m.sc"), "w", encoding="latin-1") as f:
        f.write(text)
    status, out, err = run([os.path.join(BIN, "tolva"), "-B", "m", "m.sc"], d)
    if status != 0:
        return "tolva refuses"
    if not os.path.exists(os.path.join(d, "m.dc")):
        raise Finding("tolva ends with status 0 and writes no m.dc")
    status, out, err = run([os.path.join(BIN, "hadel"), "-8bit", "m.dc"], d)
    if "parse errors" in err or "lexical error" in err:
        raise Finding("hadel does not read the dc that tolva wrote with status 0:\n" + out + err)
    hdl_checks(d, "m.dc", vhdl=True)
    return "through"


def step_dc(d, text):
    with open(os.path.join(d, "m.dc"), "w", encoding="latin-1") as f:
        f.write(text)
    hdl_checks(d, "m.dc", vhdl=True)
    return "through"


def step_blif(d, text):
    with open(os.path.join(d, "in.blif"), "w", encoding="latin-1") as f:
        f.write(text)
    p = subprocess.run([sys.executable, CTBL_TOOL, "in.blif", "m.ctbl", "m.blif"], cwd=d,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    if p.returncode != 0:
        return "no table"  # the helper takes no such netlist: nothing for bexil to read
    status, out, err = run([os.path.join(BIN, "bexil"), "-ctbl", "m.ctbl", "m.blif"], d)
    if status != 0:
        return "bexil refuses"
    with open(os.path.join(d, "m.sc"), "w", encoding="latin-1") as f:
        f.write(out)
    with open(os.path.join(d, "m.sc"), "rb") as sc:
        status, mout, merr = run([os.path.join(BIN, "mirra")], d, stdin=sc)
    if status != 0:
        raise Finding("mirra does not read the sc that bexil wrote with status 0:\n" + (merr + mout)[-2000:])
    status, tout, terr = run([os.path.join(BIN, "tolva"), "-B", "m", "m.sc"], d)
    if status != 0:
        raise Finding("tolva does not read the sc that bexil wrote with status 0:\n" + (terr + tout)[-2000:])
    return "through"


def corpus(direction):
    pats = {
        "sc": ["sctodc/tests/golden/*/input/*.sc", "tessil/tests/golden/*/input/*.sc"],
        "dc": ["hadel/tests/golden/*/input/*.dc", "hadel/hdl/tests/golden/*/input/*.dc",
               "hadel/hdl/tests/tools/*/*.dc", "hadel/hdl/tests/behave/*/*.dc",
               "sctodc/tests/golden/*/expected/files/*.dc"],
        "blif": ["examples/*.blif", "tests/chain/circuits/*.blif", "bexil/tests/golden/*/input/*.blif"],
    }[direction]
    files = sorted(f for p in pats for f in glob.glob(os.path.join(SRC, p)) if "_bad" not in f)
    texts = []
    for f in files:
        with open(f, encoding="latin-1") as fh:
            t = fh.read()
        if len(t) < 200000:
            texts.append(t)
    return texts


def main():
    global BIN, SRC, CTBL_TOOL
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--src", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--direction", required=True, choices=["sc", "dc", "blif"])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--seconds", type=float, default=5)
    ap.add_argument("--iterations", type=int, default=0)
    a = ap.parse_args()
    BIN, SRC = os.path.abspath(a.bin), os.path.abspath(a.src)
    CTBL_TOOL = os.path.join(SRC, "bexil", "tools", "bexil-ctbl")
    work = os.path.abspath(a.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    texts = corpus(a.direction)
    if not texts:
        print("chain_fuzz: no corpus for %s" % a.direction)
        return 1
    step = {"sc": step_sc, "dc": step_dc, "blif": step_blif}[a.direction]
    rng = random.Random(a.seed)
    start = time.time()
    counts = {}
    findings = 0
    i = 0
    while (a.iterations and i < a.iterations) or (not a.iterations and time.time() - start < a.seconds):
        text = rng.choice(texts)
        mutant = text if i < len(texts) else mutate(text, rng)
        d = os.path.join(work, "run")
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
        try:
            outcome = step(d, mutant)
            counts[outcome] = counts.get(outcome, 0) + 1
        except Known as k:
            outcome = "known: %s" % k
            counts[outcome] = counts.get(outcome, 0) + 1
        except Finding as f:
            findings += 1
            keep = os.path.join(work, "findings", "%s-seed%d-iter%d" % (a.direction, a.seed, i))
            shutil.copytree(d, keep)
            with open(os.path.join(keep, "finding.txt"), "w") as fh:
                fh.write(str(f) + "\n")
            print("FINDING (seed %d, iteration %d, kept in %s): %s" % (a.seed, i, keep, str(f)[:1500]))
        except subprocess.TimeoutExpired as e:
            findings += 1
            print("FINDING (seed %d, iteration %d): outside tool hangs: %s" % (a.seed, i, e))
        i += 1
    summary = ", ".join("%s %d" % (k, v) for k, v in sorted(counts.items()))
    print("chain_fuzz %s: seed %d, %d inputs in %.0f s (%s), %d findings" %
          (a.direction, a.seed, i, time.time() - start, summary, findings))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())

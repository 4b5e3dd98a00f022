#!/usr/bin/env python3
"""Proves that the Verilog of bexil | tolva | hadel behaves like the BLIF it came from,
and checks the VHDL of the same chain against it by simulation.

usage: chain_equiv.py --bin BINDIR --work DIR --blif X.blif [--ctbl X.ctbl]
                      [--nosqueeze] [--inline] [--unsorted]
                      [--mutate KIND --expect-different]

Runs the chain: bexil (with the given control table, or one that bexil-ctbl writes
for a plain circuit; --nosqueeze goes to bexil), tolva (--inline) and hadel (--unsorted;
once for Verilog, once with -vhdl), then proves the Verilog equivalent to the BLIF that
bexil read. With --mutate the Verilog or the VHDL is first damaged in one place (see
MUTATIONS), and the check must fail: this shows that such faults are caught.

How the two circuits are tied together in the miter:
  clk      one clock for everything: every BLIF latch and every Verilog register
           takes a step on each clock edge;
  rst      held active during the first cycle and inactive ever after;
  registers of the Verilog start in an arbitrary state (free at power-up), so only
           the reset cycle brings them to their initial values (the registers of the
           miter's own reset logic start at 0);
  BLIF latches start at their .latch initial values and hold them during the reset
           cycle (the netlist is rewritten so that each latch loads its input only
           once the reset cycle is over);
  control wires of the control table (the K0/K1 wires) are constant BLIF wires with
           no port, so nothing ties them;
  outputs  compared after the reset cycle, every cycle, forever.
yosys builds the miter as an AIGER file; berkeley-abc proves with dprove that its one
output (some output differs) is never 1.

yosys reads an always block as combinational whatever its event list says, so the proof
cannot see an event list that misses a signal. Icarus therefore also simulates hadel's
module beside yosys's netlist of it (continuous assignments only) on random inputs, reset
in the first cycle as above; every output must agree, and be 0 or 1, on every later cycle.
GHDL then runs hadel's VHDL on the same inputs, and every later cycle must give the
outputs of yosys's netlist.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys

PLAIN = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
HERE = os.path.dirname(os.path.abspath(__file__))
CTBL_TOOL = os.path.join(HERE, "..", "..", "bexil", "tools", "bexil-ctbl")


class Failure(Exception):
    pass


# One deliberate fault each: (file, pattern, replacement), applied once to hadel's
# Verilog ("v") or VHDL ("vhd").
MUTATIONS = {
    "reset-value": ("v", r"<= rst \? 0 :", "<= rst ? 1 :"),    # a register resets to 1
    "reset-one": ("v", r"<= rst \? 1 :", "<= rst ? 0 :"),      # a register resets to 0
    "no-reset": ("v", r"<= rst \?", "<= 1'b0 ?"),              # a register never resets
    "and-or": ("v", r" && ", " || "),                          # one and becomes an or
    "event-list": ("v", r"@\(\n   [A-Za-z_0-9]+ or\n", "@(\n"),  # an event list loses its head
    "vhdl-reset": ("vhd", r"else (\w+) <= FALSE;", r"else \1 <= TRUE;"),
    "vhdl-and-or": ("vhd", r"(:=[^;\n]*) and ", r"\1 or "),
}


def mutate(files, kind):
    which, pattern, replacement = MUTATIONS[kind]
    path = files[which]
    with open(path) as f:
        text = f.read()
    damaged, count = re.subn(pattern, replacement, text, count=1)
    if count != 1:
        raise Failure("nothing to mutate (%s) in %s" % (kind, path))
    with open(path, "w") as f:
        f.write(damaged)


def run(cmd, cwd, stdout=None, what=None):
    """Runs a command; a non-zero status is a failure that shows its error text."""
    try:
        res = subprocess.run(cmd, cwd=cwd, stdout=stdout or subprocess.PIPE,
                             stderr=subprocess.PIPE, universal_newlines=True)
    except OSError as e:
        raise Failure("cannot run %s: %s" % (cmd[0], e))
    if res.returncode != 0:
        out = res.stdout if isinstance(res.stdout, str) else ""
        raise Failure("%s failed with status %d:\n  %s\n%s%s" % (
            what or cmd[0], res.returncode, " ".join(cmd), out[-3000:], res.stderr[-3000:]))
    return res


def write_lines(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def blif_lines(text):
    """The logical lines of a BLIF text: comments dropped, continuations joined."""
    pending = ""
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].rstrip()
        if line.endswith("\\"):
            pending += line[:-1] + " "
            continue
        line = (pending + line).strip()
        pending = ""
        if line:
            yield line
    if pending.strip():
        yield pending.strip()


class Blif:
    """The first model of a BLIF file: its lines, ports, names and widest table."""

    def __init__(self, path):
        with open(path, encoding="latin-1") as f:
            self.lines = list(blif_lines(f.read()))
        self.model, self.inputs, self.outputs = None, [], []
        self.names = set()
        self.widest = 0
        for line in self.lines:
            words = line.split()
            self.names.update(words)
            key = words[0]
            if key == ".model":
                if self.model is not None:
                    break
                self.model = words[1] if len(words) > 1 else "top"
            elif key == ".inputs":
                self.inputs += words[1:]
            elif key == ".outputs":
                self.outputs += words[1:]
            elif key == ".names":
                self.widest = max(self.widest, len(words) - 2)
            elif key in (".subckt", ".gate", ".mlatch"):
                raise Failure("hierarchical BLIF is not handled: " + line)
            elif key == ".end":
                break

    def fresh(self, base):
        name, k = base, 0
        while name in self.names:
            k += 1
            name = "%s_%d" % (base, k)
        self.names.add(name)
        return name

    def write_stuttering(self, path, module, run_input):
        """Writes the model as `module` with one more input, run_input: every latch
        keeps its value while run_input is 0 and loads its input when it is 1."""
        out = [".model " + module, ".inputs " + " ".join([run_input] + self.inputs),
               ".outputs " + " ".join(self.outputs)]
        for line in self.lines:
            words = line.split()
            key = words[0]
            if key in (".model", ".inputs", ".outputs"):
                continue
            if key == ".end":
                break
            if key == ".latch":
                args = words[1:]
                init = "0"
                if len(args) in (3, 5):
                    init = args[-1]
                    args = args[:-1]
                if init not in ("0", "1"):
                    raise Failure("latch with an unknown initial value: " + line)
                d, q = args[0], args[1]
                held = self.fresh("chain_held_" + q)
                out.append(" ".join([".latch", held, q] + args[2:] + [init]))
                out.append(".names %s %s %s %s\n11- 1\n0-1 1" % (run_input, d, q, held))
                continue
            out.append(line)
        out.append(".end")
        write_lines(path, out)


def verilog_ports(path):
    """Module name, inputs and outputs of the first module of a Verilog file."""
    with open(path) as f:
        text = f.read()
    m = re.search(r"\bmodule\s+([A-Za-z_][A-Za-z0-9_$]*)\s*\(", text)
    if not m:
        raise Failure("no module in " + path)
    body = text[m.end():].split("endmodule", 1)[0]
    inputs, outputs = [], []
    for kind, name in re.findall(r"^\s*(input|output)\s+(?:`\S+\s+)?([A-Za-z_][A-Za-z0-9_$]*)\s*;",
                                 body, re.M):
        (inputs if kind == "input" else outputs).append(name)
    return m.group(1), inputs, outputs


def write_top(path, gold_module, run_input, gate_module, gold, gate_inputs):
    """The miter: gold and gate side by side, `bad` is 1 when an output differs after
    the reset cycle."""
    data_inputs = [n for n in gate_inputs if n not in ("clk", "rst")]
    ports = ["clk"] + data_inputs + ["bad"]
    lines = ["module chain_top(%s);" % ", ".join(ports), "  input clk;"]
    lines += ["  input %s;" % n for n in data_inputs]
    lines += ["  output bad;",
              "  reg started = 1'b0;  // 0 during the reset cycle, then 1 for ever",
              "  always @(posedge clk) started <= 1'b1;"]
    for n in gold.outputs:
        lines.append("  wire gold__%s, gate__%s;" % (n, n))
    gold_conn = [".%s(started)" % run_input] + [".%s(%s)" % (n, n) for n in gold.inputs]
    gold_conn += [".%s(gold__%s)" % (n, n) for n in gold.outputs]
    gate_conn = [".clk(clk)", ".rst(!started)"] + [".%s(%s)" % (n, n) for n in data_inputs]
    gate_conn += [".%s(gate__%s)" % (n, n) for n in gold.outputs]
    lines.append("  %s gold(%s);" % (gold_module, ", ".join(gold_conn)))
    lines.append("  %s gate(%s);" % (gate_module, ", ".join(gate_conn)))
    if gold.outputs:
        g = ", ".join("gold__" + n for n in gold.outputs)
        t = ", ".join("gate__" + n for n in gold.outputs)
        lines.append("  assign bad = started && ({%s} != {%s});" % (g, t))
    else:
        lines.append("  assign bad = 1'b0;")
    lines.append("endmodule")
    write_lines(path, lines)


def prove(work, gold_blif, gate_v):
    """Builds the miter of gold_blif and gate_v in work; True when proved equivalent."""
    gold = Blif(gold_blif)
    if gold.widest >= 13:
        # yosys refuses tables of 13 or more inputs: berkeley-abc rewrites them.
        narrow = os.path.join(work, "gold_strash.blif")
        run(["berkeley-abc", "-c", "read_blif %s; strash; write_blif %s" % (gold_blif, narrow)],
            work, what="berkeley-abc strash")
        gold = Blif(narrow)
    gate_module, gate_in, gate_out = verilog_ports(gate_v)
    for n in gold.inputs + gold.outputs:
        if (not PLAIN.match(n) or n in ("clk", "rst", "bad", "started")
                or n.startswith(("gold__", "gate__"))):
            raise Failure("BLIF port name %s cannot be a port of the miter" % n)
    want_in = sorted(["clk", "rst"] + gold.inputs)
    if sorted(gate_in) != want_in or sorted(gate_out) != sorted(gold.outputs):
        raise Failure("ports differ: Verilog %s has inputs %s and outputs %s; the BLIF asks "
                      "for inputs %s and outputs %s" % (gate_module, gate_in, gate_out,
                                                        want_in, gold.outputs))
    gold_module = "chain_gold"
    run_input = gold.fresh("chain_run")
    stutter = os.path.join(work, "gold_held.blif")
    gold.write_stuttering(stutter, gold_module, run_input)
    top = os.path.join(work, "chain_top.v")
    write_top(top, gold_module, run_input, gate_module, gold, gate_in)
    aig = os.path.join(work, "miter.aig")
    # The gate's netlist after proc is kept for the simulation (see simulate).
    netlist = os.path.join(work, "gate_netlist.v")
    script = ("read_blif %s; read_verilog %s; read_verilog %s; hierarchy -check -top chain_top; "
              "proc; opt_clean; select %s; write_verilog -noattr -selected %s; select -clear; "
              "flatten; opt_clean; async2sync; techmap; opt -fast; dffunmap; aigmap; "
              "opt_clean; write_aiger -zinit %s" % (stutter, gate_v, top, gate_module, netlist, aig))
    run(["yosys", "-q", "-l", os.path.join(work, "yosys.log"), "-p", script], work,
        what="yosys")
    res = run(["berkeley-abc", "-c", "read_aiger %s; dprove; print_status" % aig], work,
              what="berkeley-abc")
    with open(os.path.join(work, "abc.log"), "w") as f:
        f.write(res.stdout)
    status = re.search(r"^Status = (-?\d+)", res.stdout, re.M)
    if status and status.group(1) == "1":
        return True
    if status and status.group(1) == "0":
        sys.stdout.write(res.stdout)
        return False
    raise Failure("berkeley-abc gave no verdict:\n" + res.stdout[-3000:])


SIM_CYCLES = 200


def write_stimuli(path, count):
    """One line of input bits per cycle (at least one bit, so that no vector is empty)."""
    rng = random.Random(1)
    with open(path, "w") as f:
        for _ in range(SIM_CYCLES):
            f.write("".join(rng.choice("01") for _ in range(max(count, 1))) + "\n")


def simulate(work, gate_v):
    """Icarus run of hadel's module against yosys's netlist of it (from prove) on the stimuli of
    sim_stimuli.txt. Returns the outputs of the netlist, one line per cycle after the
    reset cycle, or None when the module disagrees with it."""
    module, inputs, outputs = verilog_ports(gate_v)
    data_inputs = [n for n in inputs if n not in ("clk", "rst")]
    # yosys's netlist of the module (written by prove), renamed to stand beside it.
    with open(os.path.join(work, "gate_netlist.v")) as f:
        netlist = f.read()
    netlist, count = re.subn(r"^module %s\(" % re.escape(module), "module chain_ref(", netlist,
                             count=1, flags=re.M)
    if count != 1:
        raise Failure("no module %s in yosys's netlist" % module)
    ref = os.path.join(work, "sim_ref.v")
    with open(ref, "w") as f:
        f.write(netlist)
    width = max(len(data_inputs), 1)
    tb = ["module chain_sim;", "  reg clk = 0, rst = 1;",
          "  reg [0:%d] stim [0:%d];" % (width - 1, SIM_CYCLES - 1)]
    tb += ["  reg %s = 0;" % n for n in data_inputs]
    tb += ["  wire dut__%s, ref__%s;" % (n, n) for n in outputs]
    conn = [".clk(clk)", ".rst(rst)"] + [".%s(%s)" % (n, n) for n in data_inputs]
    tb.append("  %s dut(%s);" % (module, ", ".join(conn + [".%s(dut__%s)" % (n, n)
                                                          for n in outputs])))
    tb.append("  chain_ref ref(%s);" % ", ".join(conn + [".%s(ref__%s)" % (n, n)
                                                        for n in outputs]))
    tb += ["  integer cycle, errors;",
           "  initial begin",
           '    $readmemb("sim_stimuli.txt", stim);',
           "    errors = 0;",
           "    for (cycle = 0; cycle < %d; cycle = cycle + 1) begin" % SIM_CYCLES]
    tb += ["      %s = stim[cycle][%d];" % (n, k) for k, n in enumerate(data_inputs)]
    tb.append("      #5;")
    for n in outputs:
        tb.append("      if (cycle > 0 && (dut__%s !== ref__%s || ^dut__%s === 1'bx)) begin"
                  % (n, n, n))
        tb.append('        if (errors < 10) $display("cycle %%0d: %s is %%b, the netlist says %%b", '
                  'cycle, dut__%s, ref__%s);' % (n, n, n))
        tb.append("        errors = errors + 1;")
        tb.append("      end")
    if outputs:
        tb.append('      if (cycle > 0) $display("T %s", %s);' % (
            "%b" * len(outputs), ", ".join("ref__" + n for n in outputs)))
    tb += ["      clk = 1; #5; clk = 0; rst = 0;",
           "    end",
           '    if (errors == 0) $display("chain_sim: agreed");',
           "    $finish;",
           "  end",
           "endmodule"]
    bench = os.path.join(work, "sim_bench.v")
    write_lines(bench, tb)
    write_stimuli(os.path.join(work, "sim_stimuli.txt"), len(data_inputs))
    sim = os.path.join(work, "sim.vvp")
    run(["iverilog", "-o", sim, bench, gate_v, ref], work, what="iverilog")
    res = run(["vvp", "-n", sim], work, what="vvp")
    if "chain_sim: agreed" not in res.stdout:
        sys.stdout.write(res.stdout[-3000:])
        return None
    return [line for line in res.stdout.splitlines() if line.startswith("T ")]


def vhdl_name(name):
    """A name as hadel writes it in VHDL: no underscore at either end, none doubled."""
    return re.sub(r"_+", "_", name).strip("_")


def simulate_vhdl(work, gate_vhd, verilog_in, verilog_out, stimuli, trace):
    """GHDL run of hadel's VHDL on the stimuli file; True when every cycle gives the
    outputs in trace."""
    with open(gate_vhd) as f:
        text = f.read()
    m = re.search(r"^entity\s+(\w+)\s+is", text, re.M | re.I)
    if not m:
        raise Failure("no entity in " + gate_vhd)
    entity = m.group(1)
    ports = {name.lower(): kind.lower() for name, kind in
             re.findall(r"^\s*(\w+)\s*:\s*(in|out)\b", text, re.M | re.I)}
    data_inputs = [n for n in verilog_in if n not in ("clk", "rst")]
    want = {"clk": "in", "rst": "in"}
    want.update({vhdl_name(n).lower(): "in" for n in data_inputs})
    want.update({vhdl_name(n).lower(): "out" for n in verilog_out})
    if ports != want:
        raise Failure("VHDL ports of %s are %s; the Verilog module gives %s" % (
            entity, sorted(ports.items()), sorted(want.items())))
    width = max(len(data_inputs), 1)
    tb = ["use std.textio.all;", "entity chain_sim is end chain_sim;",
          "architecture bench of chain_sim is",
          "  signal clk, rst : BIT := '0';"]
    tb += ["  signal chain_in_%d : BOOLEAN := FALSE;" % k for k in range(len(data_inputs))]
    tb += ["  signal chain_out_%d : BOOLEAN;" % k for k in range(len(verilog_out))]
    conn = ["clk => clk", "rst => rst"]
    conn += ["%s => chain_in_%d" % (vhdl_name(n), k) for k, n in enumerate(data_inputs)]
    conn += ["%s => chain_out_%d" % (vhdl_name(n), k) for k, n in enumerate(verilog_out)]
    tb += ["begin",
           "  dut: entity work.%s port map(%s);" % (entity, ", ".join(conn)),
           "  process",
           '    file stim : text open read_mode is "%s";' % stimuli,
           "    variable l, o : line;",
           "    variable v : bit_vector(0 to %d);" % (width - 1),
           "  begin",
           "    rst <= '1';",
           "    for cycle in 0 to %d loop" % (SIM_CYCLES - 1),
           "      readline(stim, l);",
           "      read(l, v);"]
    tb += ["      chain_in_%d <= v(%d) = '1';" % (k, k) for k in range(len(data_inputs))]
    tb += ["      wait for 5 ns;",
           "      if cycle > 0 then",
           '        write(o, string\'("T "));']
    for k in range(len(verilog_out)):
        tb.append("        if chain_out_%d then write(o, character'('1')); "
                  "else write(o, character'('0')); end if;" % k)
    tb += ["        writeline(output, o);",
           "      end if;",
           "      clk <= '1'; wait for 5 ns; clk <= '0'; rst <= '0';",
           "    end loop;",
           "    wait;",
           "  end process;",
           "end bench;"]
    bench = os.path.join(work, "sim_bench.vhd")
    write_lines(bench, tb)
    for step in (["-a", "--std=08", gate_vhd, bench], ["-e", "--std=08", "chain_sim"]):
        run(["ghdl"] + step, work, what="ghdl " + step[0])
    res = run(["ghdl", "-r", "--std=08", "chain_sim"], work, what="ghdl -r")
    got = [line for line in res.stdout.splitlines() if line.startswith("T ")]
    if not verilog_out:
        return True
    if got == trace:
        return True
    for cycle, (a, b) in enumerate(zip(got, trace)):
        if a != b:
            print("cycle %d: the VHDL gives %s, the netlist %s (outputs %s)" % (
                cycle + 1, a[2:], b[2:], " ".join(verilog_out)))
            break
    else:
        print("the VHDL gave %d cycles of outputs, the netlist %d" % (len(got), len(trace)))
    return False


def run_chain(args, work):
    """bexil, tolva and hadel on the circuit; returns the BLIF bexil read and the .v file."""
    blif = os.path.abspath(args.blif)
    name = re.sub(r"\.blif$", "", os.path.basename(blif))
    if args.ctbl:
        ctbl = os.path.abspath(args.ctbl)
    else:
        ctbl = os.path.join(work, name + ".ctbl")
        plain = os.path.join(work, name + ".plain.blif")
        run([sys.executable, CTBL_TOOL, blif, ctbl, plain], work, what="bexil-ctbl")
        blif = plain
    sc = os.path.join(work, name + ".sc")
    cmd = [os.path.join(args.bin, "bexil")] + (["-nosqueeze"] if args.nosqueeze else [])
    with open(sc, "w") as f:
        run(cmd + ["-ctbl", ctbl, blif], work, stdout=f, what="bexil")
    cmd = [os.path.join(args.bin, "tolva")] + (["-inline"] if args.inline else [])
    run(cmd + [name + ".sc"], work, what="tolva")
    with open(sc) as f:
        m = re.search(r"^module:\s*(\S+)", f.read(), re.M)
    module = m.group(1)
    cmd = [os.path.join(args.bin, "hadel")] + (["-unsorted"] if args.unsorted else [])
    run(cmd + [name + ".dc"], work, what="hadel")
    v = os.path.join(work, module + ".v")
    if not os.path.isfile(v):
        raise Failure("hadel wrote no %s.v" % module)
    vhdl_dir = os.path.join(work, "vhdl")
    os.makedirs(vhdl_dir)
    run(cmd + ["-vhdl", os.path.join(work, name + ".dc")], vhdl_dir, what="hadel -vhdl")
    vhd = os.path.join(vhdl_dir, module + ".vhd")
    if not os.path.isfile(vhd):
        raise Failure("hadel -vhdl wrote no %s.vhd" % module)
    return blif, v, vhd


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bin", required=True)
    p.add_argument("--work", required=True)
    p.add_argument("--blif", required=True)
    p.add_argument("--ctbl")
    p.add_argument("--mutate", choices=sorted(MUTATIONS))
    p.add_argument("--nosqueeze", action="store_true")
    p.add_argument("--unsorted", action="store_true")
    p.add_argument("--inline", action="store_true")
    p.add_argument("--expect-different", action="store_true")
    args = p.parse_args()
    work = os.path.abspath(args.work)
    args.bin = os.path.abspath(args.bin)
    # The programs keep their models until exit by design; leak reports would be noise.
    asan = os.environ.get("ASAN_OPTIONS", "")
    if "detect_leaks" not in asan:
        os.environ["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    try:
        blif, v, vhd = run_chain(args, work)
        if args.mutate:
            mutate({"v": v, "vhd": vhd}, args.mutate)
        same = prove(work, blif, v)
        if same:
            trace = simulate(work, v)
            same = trace is not None
        if same:
            _, v_in, v_out = verilog_ports(v)
            same = simulate_vhdl(os.path.join(work, "vhdl"), vhd, v_in, v_out,
                                 os.path.join(work, "sim_stimuli.txt"), trace)
    except Failure as e:
        print("chain_equiv: %s" % e)
        return 1
    verdict = "match" if same else "do NOT match"
    if same == (not args.expect_different):
        print("chain_equiv: the chain's Verilog and VHDL %s %s, as expected" % (verdict, blif))
        return 0
    print("chain_equiv: the chain's Verilog and VHDL %s %s; files in %s" % (verdict, blif, work))
    return 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Proves that the Verilog of bexil | tolva | hadel behaves like the BLIF it came from,
then simulates it and the VHDL of the same chain beside that BLIF, and reports both.

usage: chain_equiv.py --bin BINDIR --work DIR
                      (--blif X.blif | --generate SEED:SIZE[:OPT] | --bench NAME)
                      [--ctbl X.ctbl] [--nosqueeze] [--inline] [--unsorted] [--scorr]
                      [--mutate KIND --expect-different]

Runs the chain: bexil (with the given control table, or one that bexil-ctbl writes for
a plain circuit together with its copy of the netlist and its table of renamed names;
--nosqueeze goes to bexil), tolva (--inline) and hadel (--unsorted; once for Verilog,
once with -vhdl). --generate makes the circuit with tests/gen/blifgen.py (OPT: "odd"
for odd names, "dc" for don't-care initial values, "undriven" for nets nothing drives);
the circuit stays in DIR. --bench takes NAME.blif from the folder that QUORIN_BENCH_DIR
names and ends with status 77 (skipped) when it names no folder with a reference.tsv. With --mutate one file is first damaged in one place (see
MUTATIONS; with --mutate-all at every place it fits), and the check must then find a
difference: this shows that such faults are
caught.

The reference is the user's BLIF itself, never bexil-ctbl's copy: this script writes it
as a Verilog module of its own (every table a sum of products, every latch a register
with its initial value), with each port tied to the Verilog port of the same name, or
of the name bexil-ctbl's table gives it. As in the chain, a net that is read but never
driven is 0, and a latch with the initial value 2 (don't care) or 3 (unknown) starts
at 0.

How the two circuits are tied together in the miter:
  clk      one clock for everything: every BLIF latch and every Verilog register
           takes a step on each clock edge;
  rst      held active during the first cycle and inactive ever after;
  registers of the Verilog start in an arbitrary state (free at power-up), so only
           the reset cycle brings them to their initial values (the registers of the
           miter's own reset logic start at 0);
  BLIF latches start at their initial values and hold them during the reset cycle
           (each loads its input only once the reset cycle is over);
  outputs  compared after the reset cycle, every cycle, forever.
yosys builds the miter as an AIGER file; berkeley-abc proves with dprove (after strash
and scorr with --scorr, for the largest circuits) that its one output (some output
differs) is never 1.

yosys reads an always block as combinational whatever its event list says, so the proof
cannot see an event list that misses a signal. Icarus therefore simulates hadel's module
beside yosys's netlist of it and beside the reference on random inputs, reset in the
first cycle as above; every output must agree with both, and be 0 or 1, on every later
cycle. GHDL then runs hadel's VHDL on the same inputs, and every later cycle must give
the outputs of yosys's netlist. Each of the three verdicts is printed.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CTBL_TOOL = os.path.join(HERE, "..", "..", "bexil", "tools", "bexil-ctbl")
GENERATOR = os.path.join(HERE, "..", "gen", "blifgen.py")
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(HERE, "..", "gen"))
from blif_text import logical_lines  # noqa: E402

VNAME = r"(?:\\\S+|[A-Za-z_][A-Za-z0-9_$]*)"   # a Verilog identifier, escaped or not


class Failure(Exception):
    pass


# One deliberate fault each: (file, pattern, replacement), applied once to hadel's
# Verilog ("v"), its VHDL ("vhd"), bexil-ctbl's copy of the netlist ("plain") or its
# table of renamed names ("names").
MUTATIONS = {
    "reset-value": ("v", r"<= rst \? 0 :", "<= rst ? 1 :"),    # a register resets to 1
    "reset-one": ("v", r"<= rst \? 1 :", "<= rst ? 0 :"),      # a register resets to 0
    "no-reset": ("v", r"<= rst \?", "<= 1'b0 ?"),              # a register never resets
    "and-or": ("v", r" && ", " || "),                          # one and becomes an or
    "event-list": ("v", r"@\(\n   [A-Za-z_0-9]+ or\n", "@(\n"),  # an event list loses its head
    "vhdl-reset": ("vhd", r"else (\w+) <= FALSE;", r"else \1 <= TRUE;"),
    "vhdl-and-or": ("vhd", r"(:=[^;\n]*) and ", r"\1 or "),
    # bexil-ctbl's copy loses a row of a table (the first row of two or more)
    "copy-row": ("plain", r"(\.names [^\n]*\n)[01-]+ [01]\n([01-]+ [01]\n)", r"\1\2"),
    # bexil-ctbl's table names a renamed port wrongly
    "renamed-port": ("names", r"^(\S+) (\S+)$", r"\1 \2_wrong"),
}


def mutate(files, kind, everywhere=False):
    """Applies the damage once, or at every place with everywhere (a random circuit may
    hide one damaged place behind logic that never looks at it)."""
    which, pattern, replacement = MUTATIONS[kind]
    path = files.get(which)
    if path is None:
        raise Failure("nothing to mutate (%s): no such file in this run" % kind)
    with open(path) as f:
        text = f.read()
    damaged, count = re.subn(pattern, replacement, text, count=0 if everywhere else 1,
                             flags=re.M)
    if count == 0:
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


IGNORED = (".clock", ".area", ".delay", ".wire_load_slope", ".wire", ".input_arrival",
           ".default_input_arrival", ".output_required", ".default_output_required",
           ".input_drive", ".default_input_drive", ".output_load", ".default_output_load",
           ".search")


class Blif:
    """The first model of a BLIF file, read from the format's meaning: ports, latches
    (input, output, initial value) and tables (inputs, output, rows, output value)."""

    def __init__(self, path):
        with open(path, encoding="latin-1") as f:
            lines = list(logical_lines(f.read()))
        self.model, self.inputs, self.outputs = None, [], []
        self.latches, self.tables = [], []
        driven = {}
        table = None
        for line in lines:
            words = line.split()
            key = words[0]
            if not key.startswith("."):
                if table is None:
                    raise Failure("a table row outside a table: " + line)
                if len(table[0]) == 0 and len(words) == 1:
                    plane, value = "", words[0]
                elif len(words) == 2 and len(words[0]) == len(table[0]):
                    plane, value = words
                else:
                    raise Failure("a row that does not fit its table: " + line)
                if value not in "01" or any(c not in "01-" for c in plane):
                    raise Failure("a row that does not fit its table: " + line)
                if table[3] is not None and table[3] != value:
                    raise Failure("a table with rows of both output values: " + line)
                table[2].append(plane)
                table[3] = value
                continue
            table = None
            if key == ".model":
                if self.model is not None:
                    break
                self.model = words[1] if len(words) > 1 else "top"
            elif key == ".inputs":
                self.inputs += words[1:]
                for n in words[1:]:
                    self.drive(driven, n, line)
            elif key == ".outputs":
                self.outputs += words[1:]
            elif key == ".names":
                if len(words) < 2:
                    raise Failure("a table without an output: " + line)
                table = [words[1:-1], words[-1], [], None]
                self.tables.append(table)
                self.drive(driven, words[-1], line)
            elif key == ".latch":
                args = words[1:]
                init = "0"
                if len(args) in (3, 5):
                    init = args[-1]
                    args = args[:-1]
                if len(args) not in (2, 4) or init not in ("0", "1", "2", "3"):
                    raise Failure("a latch this check cannot read: " + line)
                # Don't care and unknown start at 0, as the chain's registers reset to 0.
                self.latches.append((args[0], args[1], 1 if init == "1" else 0))
                self.drive(driven, args[1], line)
            elif key in (".end", ".exdc", ".idc"):
                break
            elif key in IGNORED:
                continue
            else:
                raise Failure("a BLIF directive this check does not handle: " + line)
        read = set(self.outputs)
        for t in self.tables:
            read.update(t[0])
        for d, _, _ in self.latches:
            read.add(d)
        # Read but never driven: 0, as in bexil.
        self.undriven = sorted(read - set(driven))

    @staticmethod
    def drive(driven, name, line):
        if name in driven:
            raise Failure("net %s is driven twice: %s" % (name, line))
        driven[name] = line


def write_reference(path, blif):
    """The BLIF as module chain_ref_blif(clk, chain_run, gi_0.., go_0..): every latch
    loads its input on a clock edge where chain_run is 1 and starts at its initial value."""
    wire = {}

    def w(name):
        if name not in wire:
            wire[name] = "w%d" % len(wire)
        return wire[name]

    ports = ["clk", "chain_run"] + ["gi_%d" % k for k in range(len(blif.inputs))]
    ports += ["go_%d" % k for k in range(len(blif.outputs))]
    body = []
    for k, n in enumerate(blif.inputs):
        body.append("  assign %s = gi_%d;" % (w(n), k))
    for n in blif.undriven:
        body.append("  assign %s = 1'b0;" % w(n))
    for ins, out, rows, value in blif.tables:
        cubes = []
        for plane in rows:
            lits = [("" if c == "1" else "~") + w(i) for c, i in zip(plane, ins) if c != "-"]
            cubes.append("(" + " & ".join(lits) + ")" if lits else "1'b1")
        on = " | ".join(cubes) if cubes else "1'b0"
        body.append("  assign %s = %s;" % (w(out), on if value != "0" else "~(%s)" % on))
    regs = []
    for d, q, init in blif.latches:
        regs.append("  reg %s = 1'b%d;" % (w(q), init))
        body.append("  always @(posedge clk) if (chain_run) %s <= %s;" % (w(q), w(d)))
    for k, n in enumerate(blif.outputs):
        body.append("  assign go_%d = %s;" % (k, w(n)))
    reg_names = {w(q) for _, q, _ in blif.latches}
    lines = ["module chain_ref_blif(%s);" % ", ".join(ports), "  input clk, chain_run;"]
    lines += ["  input gi_%d;" % k for k in range(len(blif.inputs))]
    lines += ["  output go_%d;" % k for k in range(len(blif.outputs))]
    lines += ["  wire %s;" % v for v in wire.values() if v not in reg_names]
    lines += regs + body + ["endmodule"]
    write_lines(path, lines)


def verilog_ports(path):
    """Module name, inputs and outputs (in order) of the first module of a Verilog file."""
    with open(path) as f:
        text = f.read()
    m = re.search(r"\bmodule\s+(%s)\s*\(" % VNAME, text)
    if not m:
        raise Failure("no module in " + path)
    body = text[m.end():].split("endmodule", 1)[0]
    inputs, outputs = [], []
    for kind, name in re.findall(r"^\s*(input|output)\s+(?:`\S+\s+)?(%s)\s*;" % VNAME, body, re.M):
        (inputs if kind == "input" else outputs).append(name)
    return m.group(1), inputs, outputs


class PortsDiffer(Exception):
    pass


class Ports:
    """How the reference's ports meet the Verilog module's: by name, through the table
    of renamed names."""

    def __init__(self, blif, gate_v, renamed):
        self.module, gate_in, gate_out = verilog_ports(gate_v)
        if gate_in[:2] != ["clk", "rst"]:
            raise Failure("the Verilog module %s does not begin with the inputs clk and rst: %s"
                          % (self.module, gate_in))
        self.data_inputs = gate_in[2:]
        self.outputs = gate_out
        self.gold_in = [renamed.get(n, n) for n in blif.inputs]
        self.gold_out = [renamed.get(n, n) for n in blif.outputs]
        if (sorted(self.gold_in) != sorted(self.data_inputs)
                or sorted(self.gold_out) != sorted(self.outputs)):
            raise PortsDiffer("ports differ: Verilog %s has inputs %s and outputs %s; the BLIF "
                          "(names mapped by bexil-ctbl's table) asks for inputs %s and "
                          "outputs %s" % (self.module, self.data_inputs, self.outputs,
                                          self.gold_in, self.gold_out))

    def gate_conn(self, rst, inputs, outputs):
        """Connections of the Verilog module: clk, rst and its data ports to the given
        names (lists indexed like data_inputs and outputs)."""
        conn = [".clk(clk)", ".rst(%s)" % rst]
        conn += [".%s (%s)" % (p, n) for p, n in zip(self.data_inputs, inputs)]
        conn += [".%s (%s)" % (p, n) for p, n in zip(self.outputs, outputs)]
        return ", ".join(conn)

    def gold_conn(self, run_signal, inputs, outputs):
        conn = [".clk(clk)", ".chain_run(%s)" % run_signal]
        conn += [".gi_%d(%s)" % (k, inputs[self.data_inputs.index(p)])
                 for k, p in enumerate(self.gold_in)]
        conn += [".go_%d(%s)" % (k, outputs[self.outputs.index(p)])
                 for k, p in enumerate(self.gold_out)]
        return ", ".join(conn)


def write_top(path, ports):
    """The miter: reference and Verilog side by side, `bad` is 1 when an output differs
    after the reset cycle."""
    ins = ["ti_%d" % k for k in range(len(ports.data_inputs))]
    gold = ["gold_%d" % k for k in range(len(ports.outputs))]
    gate = ["gate_%d" % k for k in range(len(ports.outputs))]
    lines = ["module chain_top(%s);" % ", ".join(["clk"] + ins + ["bad"]), "  input clk;"]
    lines += ["  input %s;" % n for n in ins]
    lines += ["  output bad;",
              "  reg started = 1'b0;  // 0 during the reset cycle, then 1 for ever",
              "  always @(posedge clk) started <= 1'b1;"]
    lines += ["  wire %s, %s;" % (a, b) for a, b in zip(gold, gate)]
    lines.append("  chain_ref_blif gold(%s);" % ports.gold_conn("started", ins, gold))
    lines.append("  %s gate(%s);" % (ports.module, ports.gate_conn("!started", ins, gate)))
    if gold:
        lines.append("  assign bad = started && ({%s} != {%s});" % (", ".join(gold),
                                                                      ", ".join(gate)))
    else:
        lines.append("  assign bad = 1'b0;")
    lines.append("endmodule")
    write_lines(path, lines)


def prove(work, ref_v, gate_v, ports, scorr):
    """Builds the miter of the reference and gate_v; True when proved equivalent, False
    when berkeley-abc finds a difference."""
    top = os.path.join(work, "chain_top.v")
    write_top(top, ports)
    aig = os.path.join(work, "miter.aig")
    # The gate's netlist after proc is kept for the simulation (see simulate).
    netlist = os.path.join(work, "gate_netlist.v")
    script = ("read_verilog %s; read_verilog %s; read_verilog %s; hierarchy -check -top chain_top; "
              "proc; opt_clean; select %s; write_verilog -noattr -selected %s; select -clear; "
              "flatten; opt_clean; async2sync; techmap; opt -fast; dffunmap; aigmap; "
              "opt_clean; write_aiger -zinit %s" % (ref_v, gate_v, top, ports.module, netlist, aig))
    run(["yosys", "-q", "-l", os.path.join(work, "yosys.log"), "-p", script], work,
        what="yosys")
    steps = "strash; scorr; dprove" if scorr else "dprove"
    res = run(["berkeley-abc", "-c", "read_aiger %s; %s; print_status" % (aig, steps)], work,
              what="berkeley-abc")
    with open(os.path.join(work, "abc.log"), "w") as f:
        f.write(res.stdout)
    status = re.search(r"^Status = (-?\d+)", res.stdout, re.M)
    if status and status.group(1) == "1":
        return True
    if status and status.group(1) == "0":
        sys.stdout.write(res.stdout[-3000:])
        return False
    raise Failure("berkeley-abc gave no verdict:\n" + res.stdout[-3000:])


SIM_CYCLES = 200


def write_stimuli(path, count):
    """One line of input bits per cycle (at least one bit, so that no vector is empty)."""
    rng = random.Random(1)
    with open(path, "w") as f:
        for _ in range(SIM_CYCLES):
            f.write("".join(rng.choice("01") for _ in range(max(count, 1))) + "\n")


def simulate(work, ref_v, gate_v, ports):
    """Icarus run of hadel's module against yosys's netlist of it (from prove) and the
    reference, on the stimuli of sim_stimuli.txt. Returns the outputs of the netlist, one
    line per cycle after the reset cycle, and whether the module agreed."""
    module = ports.module
    with open(os.path.join(work, "gate_netlist.v")) as f:
        netlist = f.read()
    netlist, count = re.subn(r"^module %s\(" % re.escape(module), "module chain_net(", netlist,
                             count=1, flags=re.M)
    if count != 1:
        raise Failure("no module %s in yosys's netlist" % module)
    net_v = os.path.join(work, "sim_net.v")
    with open(net_v, "w") as f:
        f.write(netlist)
    n_in, n_out = len(ports.data_inputs), len(ports.outputs)
    ins = ["ti_%d" % k for k in range(n_in)]
    tb = ["module chain_sim;", "  reg clk = 0, rst = 1;",
          "  reg [0:%d] stim [0:%d];" % (max(n_in, 1) - 1, SIM_CYCLES - 1)]
    tb += ["  reg %s = 0;" % n for n in ins]
    for what in ("dut", "net", "gold"):
        tb += ["  wire %s_%d;" % (what, k) for k in range(n_out)]
    outs = lambda what: ["%s_%d" % (what, k) for k in range(n_out)]  # noqa: E731
    tb.append("  %s dut(%s);" % (module, ports.gate_conn("rst", ins, outs("dut"))))
    tb.append("  chain_net net(%s);" % ports.gate_conn("rst", ins, outs("net")))
    tb.append("  chain_ref_blif gold(%s);" % ports.gold_conn("!rst", ins, outs("gold")))
    tb += ["  integer cycle, errors;",
           "  initial begin",
           '    $readmemb("sim_stimuli.txt", stim);',
           "    errors = 0;",
           "    for (cycle = 0; cycle < %d; cycle = cycle + 1) begin" % SIM_CYCLES]
    tb += ["      %s = stim[cycle][%d];" % (n, k) for k, n in enumerate(ins)]
    tb.append("      #5;")
    for k, name in enumerate(ports.outputs):
        tb.append("      if (cycle > 0 && (dut_%d !== net_%d || dut_%d !== gold_%d || "
                  "^dut_%d === 1'bx)) begin" % (k, k, k, k, k))
        tb.append('        if (errors < 10) $display("cycle %%0d: %s is %%b, the netlist says '
                  '%%b, the BLIF %%b", cycle, dut_%d, net_%d, gold_%d);' % (
                      name.replace("\\", "\\\\"), k, k, k))
        tb.append("        errors = errors + 1;")
        tb.append("      end")
    if n_out:
        tb.append('      if (cycle > 0) $display("T %s", %s);' % ("%b" * n_out,
                                                                  ", ".join(outs("net"))))
    tb += ["      clk = 1; #5; clk = 0; rst = 0;",
           "    end",
           '    if (errors == 0) $display("chain_sim: agreed");',
           "    $finish;",
           "  end",
           "endmodule"]
    bench = os.path.join(work, "sim_bench.v")
    write_lines(bench, tb)
    write_stimuli(os.path.join(work, "sim_stimuli.txt"), n_in)
    sim = os.path.join(work, "sim.vvp")
    run(["iverilog", "-o", sim, bench, gate_v, net_v, ref_v], work, what="iverilog")
    res = run(["vvp", "-n", sim], work, what="vvp")
    agreed = "chain_sim: agreed" in res.stdout
    if not agreed:
        sys.stdout.write("\n".join(l for l in res.stdout.splitlines() if not l.startswith("T "))
                         [-3000:] + "\n")
    return [line for line in res.stdout.splitlines() if line.startswith("T ")], agreed


def vhdl_ports(text):
    """The entity's name and its ports in order, each (name, "in" or "out")."""
    m = re.search(r"^entity\s+(\w+)\s+is", text, re.M | re.I)
    if not m:
        raise Failure("no entity in the VHDL")
    head = text[m.end():].split("end", 1)[0]
    ports = [(n, k.lower()) for n, k in
             re.findall(r"^\s*(\\[^\\]+\\|\w+)\s*:\s*(in|out)\b", head, re.M | re.I)]
    return m.group(1), ports


def simulate_vhdl(work, gate_vhd, ports, stimuli, trace):
    """GHDL run of hadel's VHDL on the stimuli file; True when every cycle gives the
    outputs in trace. Its ports meet the Verilog module's in order: clk, rst, the data
    inputs, the outputs (hadel may have to spell a name differently in VHDL)."""
    with open(gate_vhd) as f:
        entity, vports = vhdl_ports(f.read())
    want = ["in"] * (2 + len(ports.data_inputs)) + ["out"] * len(ports.outputs)
    if ([k for _, k in vports] != want or [n.lower() for n, _ in vports[:2]] != ["clk", "rst"]):
        raise Failure("VHDL ports of %s are %s; the Verilog module gives clk, rst, %s inputs "
                      "and %s outputs" % (entity, vports, len(ports.data_inputs),
                                          len(ports.outputs)))
    vin = [n for n, _ in vports[2:2 + len(ports.data_inputs)]]
    vout = [n for n, _ in vports[2 + len(ports.data_inputs):]]
    width = max(len(vin), 1)
    tb = ["use std.textio.all;", "entity chain_sim is end chain_sim;",
          "architecture bench of chain_sim is",
          "  signal clk, rst : BIT := '0';"]
    tb += ["  signal chain_in_%d : BOOLEAN := FALSE;" % k for k in range(len(vin))]
    tb += ["  signal chain_out_%d : BOOLEAN;" % k for k in range(len(vout))]
    conn = ["clk => clk", "rst => rst"]
    conn += ["%s => chain_in_%d" % (n, k) for k, n in enumerate(vin)]
    conn += ["%s => chain_out_%d" % (n, k) for k, n in enumerate(vout)]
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
    tb += ["      chain_in_%d <= v(%d) = '1';" % (k, k) for k in range(len(vin))]
    tb += ["      wait for 5 ns;",
           "      if cycle > 0 then",
           '        write(o, string\'("T "));']
    for k in range(len(vout)):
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
    if not vout:
        return True
    if got == trace:
        return True
    for cycle, (a, b) in enumerate(zip(got, trace)):
        if a != b:
            print("cycle %d: the VHDL gives %s, the netlist %s (outputs %s)" % (
                cycle + 1, a[2:], b[2:], " ".join(ports.outputs)))
            break
    else:
        print("the VHDL gave %d cycles of outputs, the netlist %d" % (len(got), len(trace)))
    return False


def read_renamed(path):
    renamed = {}
    with open(path) as f:
        for line in f:
            words = line.split()
            if len(words) != 2:
                raise Failure("bad line in bexil-ctbl's table of renamed names: " + line)
            renamed[words[0]] = words[1]
    return renamed


def run_chain(args, work, blif, mutation):
    """bexil, tolva and hadel on the circuit; returns the names bexil-ctbl renamed, the
    .v file and the .vhd file (None when hadel -vhdl refused: its message is printed)."""
    name = re.sub(r"\.blif$", "", os.path.basename(blif))
    renamed = {}
    if args.ctbl:
        ctbl = os.path.abspath(args.ctbl)
        bexil_in = blif
    else:
        ctbl = os.path.join(work, name + ".ctbl")
        bexil_in = os.path.join(work, name + ".plain.blif")
        names = os.path.join(work, name + ".renamed")
        run([sys.executable, CTBL_TOOL, blif, ctbl, bexil_in, names], work, what="bexil-ctbl")
        if mutation in ("copy-row", "renamed-port"):
            mutate({"plain": bexil_in, "names": names}, mutation, args.mutate_all)
        renamed = read_renamed(names)
    sc = os.path.join(work, name + ".sc")
    cmd = [os.path.join(args.bin, "bexil")] + (["-nosqueeze"] if args.nosqueeze else [])
    with open(sc, "w") as f:
        run(cmd + ["-ctbl", ctbl, bexil_in], work, stdout=f, what="bexil")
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
    vhd = os.path.join(vhdl_dir, module + ".vhd")
    try:
        run(cmd + ["-vhdl", os.path.join(work, name + ".dc")], vhdl_dir, what="hadel -vhdl")
        if not os.path.isfile(vhd):
            raise Failure("hadel -vhdl wrote no %s.vhd" % module)
    except Failure as e:
        print("chain_equiv: %s" % e)
        vhd = None
    return renamed, v, vhd


def generate(recipe, work):
    """--generate SEED:SIZE[:OPT...]: the circuit of blifgen.py, kept in work."""
    parts = recipe.split(":")
    if len(parts) < 2:
        raise Failure("--generate wants SEED:SIZE[:OPT...]")
    seed, size = parts[0], parts[1]
    opts = []
    for o in parts[2:]:
        opts += {"odd": ["--names", "odd"], "dc": ["--inits", "0123"],
                 "undriven": ["--undriven", "2"], "narrow": ["--max-width", "12"]}[o]
    path = os.path.join(work, "gen%s.blif" % seed)
    run([sys.executable, GENERATOR] + opts + [seed, size, path], work, what="blifgen")
    print("chain_equiv: circuit of seed %s, size %s (%s) in %s" % (seed, size,
                                                                  " ".join(opts) or "plain", path))
    return path


SKIPPED = 77  # the status CTest reports as a skip


def bench_circuit(name):
    """--bench NAME: the circuit NAME.blif of the folder QUORIN_BENCH_DIR names; None (and
    the reason printed) when there is no such folder with a reference.tsv."""
    folder = os.environ.get("QUORIN_BENCH_DIR", "")
    if not folder:
        print("chain_equiv: skipped: QUORIN_BENCH_DIR is not set (it names the folder of "
              "benchmark circuits with their reference.tsv)")
        return None
    if not os.path.isfile(os.path.join(folder, "reference.tsv")):
        print("chain_equiv: skipped: QUORIN_BENCH_DIR=%s holds no reference.tsv" % folder)
        return None
    path = os.path.join(folder, name + ".blif")
    if not os.path.isfile(path):
        raise SystemExit("chain_equiv: the benchmark folder %s has no %s.blif" % (folder, name))
    return path


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bin", required=True)
    p.add_argument("--work", required=True)
    g = p.add_mutually_exclusive_group(required=True)
    g.add_argument("--blif")
    g.add_argument("--generate")
    g.add_argument("--bench")
    p.add_argument("--ctbl")
    p.add_argument("--mutate", choices=sorted(MUTATIONS))
    p.add_argument("--nosqueeze", action="store_true")
    p.add_argument("--unsorted", action="store_true")
    p.add_argument("--inline", action="store_true")
    p.add_argument("--scorr", action="store_true")
    p.add_argument("--mutate-all", action="store_true")
    p.add_argument("--expect-different", action="store_true")
    args = p.parse_args()
    work = os.path.abspath(args.work)
    args.bin = os.path.abspath(args.bin)
    # The programs keep their models until exit by design; leak reports would be noise.
    asan = os.environ.get("ASAN_OPTIONS", "")
    if "detect_leaks" not in asan:
        os.environ["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    if args.bench:
        args.blif = bench_circuit(args.bench)
        if args.blif is None:
            return SKIPPED
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    verdicts = {}
    try:
        blif = generate(args.generate, work) if args.generate else os.path.abspath(args.blif)
        reference = Blif(blif)
        renamed, v, vhd = run_chain(args, work, blif, args.mutate)
        if args.mutate and MUTATIONS[args.mutate][0] in ("v", "vhd"):
            if MUTATIONS[args.mutate][0] == "vhd" and vhd is None:
                raise Failure("no VHDL to mutate")
            mutate({"v": v, "vhd": vhd}, args.mutate, args.mutate_all)
        try:
            ports = Ports(reference, v, renamed)
        except PortsDiffer as e:
            print("chain_equiv: %s" % e)
            ports = None
            verdicts["proof"] = False
        ref_v = os.path.join(work, "reference.v")
        write_reference(ref_v, reference)
        if ports is not None:
            verdicts["proof"] = prove(work, ref_v, v, ports, args.scorr)
            trace, verdicts["Verilog simulation"] = simulate(work, ref_v, v, ports)
        if vhd is not None and ports is not None:
            verdicts["VHDL simulation"] = simulate_vhdl(
                os.path.join(work, "vhdl"), vhd, ports, os.path.join(work, "sim_stimuli.txt"),
                trace)
    except Failure as e:
        print("chain_equiv: %s" % e)
        print("chain_equiv: files in %s" % work)
        return 1
    words = {True: "match", False: "do NOT match", None: "not run"}
    for what in ("proof", "Verilog simulation", "VHDL simulation"):
        print("chain_equiv: %s: %s" % (what, words[verdicts.get(what)]))
    if args.expect_different:
        if False in verdicts.values():
            print("chain_equiv: the damage was found, as expected")
            return 0
        print("chain_equiv: the damaged chain was not found different; files in %s" % work)
        return 1
    if all(verdicts.get(w) is True for w in ("proof", "Verilog simulation", "VHDL simulation")):
        print("chain_equiv: the chain's Verilog and VHDL match %s" % blif)
        return 0
    print("chain_equiv: the chain does not match %s; files in %s" % (blif, work))
    return 1


if __name__ == "__main__":
    sys.exit(main())

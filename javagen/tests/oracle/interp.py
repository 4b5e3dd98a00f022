"""Interpreter of oc5 automata and ssc5 equations, the oracle of the Java
generator's tests.

It runs a module on a sequence of reactions (one input line each, in the
harness's syntax: "S" for a pure input, "S=v" for a valued one) and prints
what the machine shows: every output in emission order ("S" for a pure
output, "S: v" for a valued one of a predefined type, "S" otherwise), then
"-- " and the new state (oc) or the halting value (ssc).

Values follow Java: 32-bit wrapping integers, truncating division.
"""
import sys

from ocmodel import read_modules

# Predefined functions by number: operator text and number of arguments.
PREDEFINED = {}
for n, text in enumerate("== != if || && ! == != if < <= > >= + - * % / - | & ! == != if == != if "
                         "< <= > >= + - * / - == != if < <= > >= + - * / - && ||".split()):
    PREDEFINED[n] = text


def wrap(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v & 0x80000000 else v


def apply(op, args):
    if op == "if":
        return args[1] if args[0] else args[2]
    if op == "!":
        return not args[0]
    if op == "-" and len(args) == 1:
        return wrap(-args[0]) if isinstance(args[0], int) else -args[0]
    a, b = args
    if op == "==":
        return a == b
    if op == "!=":
        return a != b
    if op in ("||", "|"):
        return a or b if isinstance(a, bool) else a | b
    if op in ("&&", "&"):
        return a and b if isinstance(a, bool) else a & b
    if op == "<":
        return a < b
    if op == "<=":
        return a <= b
    if op == ">":
        return a > b
    if op == ">=":
        return a >= b
    if isinstance(a, bool) or not isinstance(a, int):
        return {"+": lambda: a + b, "-": lambda: a - b, "*": lambda: a * b, "/": lambda: a / b}[op]()
    if op == "+":
        return wrap(a + b)
    if op == "-":
        return wrap(a - b)
    if op == "*":
        return wrap(a * b)
    if op == "/":
        q = abs(a) // abs(b)
        return wrap(q if (a >= 0) == (b >= 0) else -q)
    if op == "%":
        r = abs(a) % abs(b)
        return r if a >= 0 else -r
    raise ValueError(op)


def default(type_index):
    if type_index is None:
        return None
    kind, n = type_index
    if kind == "$":
        return [False, 0, "", 0.0, 0.0][n]
    return None


def show(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    return str(v)


class Machine:
    def __init__(self, m, out):
        self.m = m
        self.out = out
        self.vars = {n: default(t) for n, (t, _) in m.variables.items()}
        self.consts = {n: default(t) for n, (_, t, _) in m.constants.items()}
        for n in sorted(m.variables):
            init = m.variables[n][1]
            if init is not None:
                self.vars[n] = self.eval(init)
        self.state = m.start
        self.regs = None
        if m.equations is not None:
            first = len(m.equations) - m.nregisters
            self.regs = {i: m.equations[i][1] for i in range(first, len(m.equations))}
        self.eqval = {}
        # Exec flags, cleared at the start of every reaction, and the task
        # fields that a start fills from its references and a return reads.
        self.flags = {n: [0, 0, 0, 0] for n in m.execs}
        self.fields = {n: [default(t) for t in m.tasks[e[0][1]][1]] for n, e in m.execs.items()}

    # Expressions.
    def eval(self, e):
        k = e[0]
        if k in ("int", "string"):
            return e[1]
        if k in ("float", "double"):
            return float(e[1])
        if k == "const":
            if e[1][0] == "$":
                return e[1][1] == 1
            return self.consts[e[1][1]]
        if k == "var":
            return self.vars[e[1][1]]
        if k == "sensor":
            s = self.m.signals[e[1][1]]
            v = default(self.m.variables[s["var"]][0])
            self.vars[s["var"]] = v
            return v
        if k == "call":
            kind, n = e[1]
            if kind != "$":
                raise ValueError("declared functions are the host's")
            op, args = PREDEFINED[n], e[2]
            # "&&", "||" and the conditional evaluate left to right and only
            # as far as needed: in sorted equations "and:" puts the control
            # first, so a test behind it runs only when the control holds.
            if op in ("&&", "||") and len(args) == 2:
                first = self.eval(args[0])
                if (op == "&&") != bool(first):
                    return first
                return self.eval(args[1])
            if op == "if" and len(args) == 3:
                return self.eval(args[1]) if self.eval(args[0]) else self.eval(args[2])
            return apply(op, [self.eval(a) for a in args])
        if k == "eq":
            return self.regs[e[1]] if e[1] in self.regs else self.eqval[e[1]]
        if k == "test":
            return self.action(e[1])
        raise ValueError(k)

    # Actions: the value of a test, None for any other action.
    def action(self, n):
        result = None
        for p in self.m.actions[n]:
            result = self.part(p)
        return result

    def part(self, p):
        key = p[0]
        sigs, vars_ = self.m.signals, self.vars
        if key == "present:":
            return vars_[sigs[p[1]]["bool"]]
        if key == "if:":
            return self.eval(p[1])
        if key == "dsz:":
            vars_[p[1]] = wrap(vars_[p[1]] - 1)
            return vars_[p[1]] <= 0
        if key == "output:":
            s = sigs[p[1]]
            if s["var"] is None:
                self.out.append(s["name"])
            elif default(self.m.variables[s["var"]][0]) is not None:
                self.out.append("%s: %s" % (s["name"], show(vars_[s["var"]])))
            else:
                self.out.append(s["name"])
        elif key == "call:":
            _, proc, refs, vals = p
            if proc[0] == "$" or self.m.procedures[proc[1]][3]:
                vars_[refs[0][1]] = self.eval(vals[0])
            else:
                raise ValueError("declared procedures are the host's")
        elif key == "combine:":
            s = sigs[p[1]]
            v = self.eval(p[2])
            if vars_[s["bool"]]:
                kind, f = s["comb"]
                vars_[s["var"]] = apply(PREDEFINED[f], [vars_[s["var"]], v])
            else:
                vars_[s["var"]] = v
            vars_[s["bool"]] = True
        elif key == "reset:":
            init = self.m.variables[p[1]][1]
            if init is not None:
                vars_[p[1]] = self.eval(init)
        elif key == "act:":
            self.action(p[1])
        elif key in ("start:", "kill:", "suspend:", "activate:", "return:"):
            f = self.flags[p[1]]
            refs = self.m.execs[p[1]][2]
            if key == "start:":
                f[0] = f[1] = 1
                for i, r in enumerate(refs):
                    self.fields[p[1]][i] = vars_[r[1]]
            elif key == "kill:":
                f[2] = 1
            elif key == "suspend:":
                f[1] = f[3] = 1
            elif key == "activate:":
                f[1] = 1
            else:
                for i, r in enumerate(refs):
                    vars_[r[1]] = self.fields[p[1]][i]
        return None

    # Reactions.
    def inputs(self, line):
        by_name = {s["name"]: s for s in self.m.signals.values()
                   if s["kind"] in ("input:", "inputoutput:", "return:")}
        for tok in line.split():
            name, _, val = tok.partition("=")
            s = by_name[name]
            self.vars[s["bool"]] = True
            if s["var"] is not None:
                t = self.m.variables[s["var"]][0]
                self.vars[s["var"]] = {0: lambda: val == "true", 1: lambda: int(val)}[t[1]]()

    def reset_input(self):
        for s in self.m.signals.values():
            if s["kind"] in ("input:", "inputoutput:", "return:") or s["channel"] == "multiple:":
                self.vars[s["bool"]] = False

    def run_nodes(self, nodes):
        for node in nodes:
            for a in node[1]:
                self.action(a)
            if node[0] == "leaf":
                return node[2]
            if node[0] == "test":
                taken = node[3] if self.action(node[2]) else node[4]
                target = self.run_nodes(taken)
                if target is not None:
                    return target
        return None

    def react(self, line):
        for f in self.flags.values():
            f[:] = [0, 0, 0, 0]
        self.inputs(line)
        if self.m.equations is None:
            self.state = self.run_nodes(self.m.states[self.state])
            result = str(self.state)
        else:
            eqs = self.m.equations
            first = len(eqs) - self.m.nregisters
            for i in range(first):
                eq = eqs[i]
                if eq[0] == "wire":
                    self.eqval[i] = self.eval(eq[1])
                elif self.eval(eq[2]):
                    self.action(eq[1])
            new = {i: self.eval(eqs[i][2]) for i in range(first, len(eqs))}
            self.regs.update(new)
            result = show(bool(self.eval(self.m.halting)))
        self.reset_input()
        for n in sorted(self.flags):
            self.out.append("exec %d: %s" % (n, " ".join(str(x) for x in self.flags[n])))
        return result


def run(module_text, steps_text):
    m = read_modules(module_text)[0]
    out = []
    machine = Machine(m, out)
    lines = []
    for line in steps_text.splitlines():
        r = machine.react(line)
        lines.extend(out)
        del out[:]
        lines.append("-- " + r)
    return "\n".join(lines) + ("\n" if lines else "")


if __name__ == "__main__":
    with open(sys.argv[1]) as f:
        text = f.read()
    with open(sys.argv[2]) as f:
        steps = f.read()
    sys.stdout.write(run(text, steps))

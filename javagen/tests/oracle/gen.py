"""Seeded random oc5 and ssc5 modules with input sequences, for comparing the
generated Java with the interpreter. Only predefined types, functions and
procedures are used, so that the machine's behaviour is all in the module.
"""
import random


class OcGen:
    def __init__(self, seed, name):
        self.r = random.Random(seed)
        self.name = name

    def module(self):
        r = self.r
        n_in = r.randint(1, 3)
        n_out = r.randint(1, 3)
        sig, var = [], []  # text lines
        self.inputs, self.bool_vars, self.int_vars = [], [], []

        def newvar(t, init=None):
            var.append("%d: $%d%s" % (len(var), t, "" if init is None else " value: " + init))
            return len(var) - 1

        for i in range(n_in):
            b = newvar(0)
            sig.append("%d: input: I%d - pure: bool: %d %%name: I%d%%" % (len(sig), i, b, i))
            self.inputs.append(("I%d" % i, len(sig) - 1, b))
        vb, vv = newvar(0), newvar(1)
        sig.append("%d: input: N - single: %d bool: %d" % (len(sig), vv, vb))
        self.valued_in = (len(sig) - 1, vb, vv)
        self.outputs = []
        for i in range(n_out):
            sig.append("%d: output: O%d - pure:" % (len(sig), i))
            self.outputs.append(len(sig) - 1)
        ov = newvar(1, "#%d" % r.randint(-3, 3))
        sig.append("%d: output: V - single: %d" % (len(sig), ov))
        mv, mb = newvar(1), newvar(0)
        sig.append("%d: output: M - multiple: %d $%d bool: %d" % (len(sig), mv, r.choice([13, 15]), mb))
        self.multiple = len(sig) - 1
        self.int_vars = [vv, ov, newvar(1, "#%d" % r.randint(0, 5))]
        self.bool_vars = [newvar(0, "@$%d" % r.randint(0, 1))]
        self.counter = newvar(1, "#%d" % r.randint(1, 4))
        self.int_vars.append(self.counter)
        # One task with one exec: its return signal is an input too.
        rb = newvar(0)
        sig.append("%d: return: R - pure: bool: %d" % (len(sig), rb))
        self.inputs.append(("R", len(sig) - 1, rb))
        execs = ["0: 0 %d (%d) (#%d)" % (len(sig) - 1, self.int_vars[2], r.randint(0, 9))]

        acts = []
        self.tests, self.plain = [], []

        def add(text, test):
            acts.append("%d: %s" % (len(acts), text))
            (self.tests if test else self.plain).append(len(acts) - 1)

        for name, s, b in self.inputs:
            add("present: %d" % s, True)
        add("present: %d" % self.valued_in[0], True)
        for _ in range(r.randint(1, 3)):
            add("if: %s" % self.bexpr(2), True)
        add("dsz: %d" % self.counter, True)
        for o in self.outputs:
            add("output: %d" % o, False)
        add("output: %d" % (len(sig) - 2), False)
        add("combine: %d %s" % (self.multiple, self.iexpr(1)), False)
        add("combine: %d %s output: %d" % (self.multiple, self.iexpr(1), self.multiple), False)
        for _ in range(r.randint(1, 3)):
            target = r.choice([ov, self.int_vars[2], self.counter])
            add("call: $0 (%d) (%s)" % (target, self.iexpr(2)), False)
        add("call: $0 (%d) (%s)" % (self.bool_vars[0], self.bexpr(1)), False)
        add("output: %d call: $0 (%d) (%s)" % (r.choice(self.outputs), ov, self.iexpr(1)), False)
        add("act: %d output: %d" % (r.choice(self.plain), len(sig) - 2), False)
        for kind in ("start:", "kill:", "suspend:", "activate:", "return:"):
            add("%s 0" % kind, False)
        add("start: 0 call: $0 (%d) (%s)" % (self.int_vars[2], self.iexpr(1)), False)

        n_states = r.randint(1, 4)
        self.n_states = n_states
        states = ["%d: %s" % (i, self.closed(3)) for i in range(n_states)]
        lines = ["oc5:", "module: %s" % self.name,
                 "signals: %d" % len(sig)] + sig + ["end:", "variables: %d" % len(var)] + var + [
                 "end:", "tasks: 1", "0: Work ($1) ($1)", "end:", "execs: 1"] + execs + [
                 "end:", "actions: %d" % len(acts)] + acts + [
                 "end:", "states: %d startpoint: 0 calls: 0" % n_states] + states + ["end:", "endmodule:", ""]
        return "\n".join(lines)

    def iexpr(self, depth):
        r = self.r
        if depth == 0 or r.random() < 0.4:
            return r.choice(["#%d" % r.randint(-5, 9), "%d" % r.choice(self.int_vars)])
        f = r.choice([13, 14, 15, 18, 8])
        if f == 18:
            return "$18(%s)" % self.iexpr(depth - 1)
        if f == 8:
            return "$8(%s, %s, %s)" % (self.bexpr(depth - 1), self.iexpr(depth - 1), self.iexpr(depth - 1))
        return "$%d(%s, %s)" % (f, self.iexpr(depth - 1), self.iexpr(depth - 1))

    def bexpr(self, depth):
        r = self.r
        if depth == 0 or r.random() < 0.3:
            return r.choice(["@$%d" % r.randint(0, 1), "%d" % self.bool_vars[0],
                             "%d" % r.choice([b for _, _, b in self.inputs])])
        f = r.choice([0, 1, 3, 4, 5, 9, 10, 11, 12, 6, 7, 2])
        if f == 5:
            return "$5(%s)" % self.bexpr(depth - 1)
        if f == 2:
            return "$2(%s, %s, %s)" % tuple(self.bexpr(depth - 1) for _ in range(3))
        if f in (0, 1, 3, 4):
            return "$%d(%s, %s)" % (f, self.bexpr(depth - 1), self.bexpr(depth - 1))
        return "$%d(%s, %s)" % (f, self.iexpr(depth - 1), self.iexpr(depth - 1))

    def actions(self):
        return [str(a) for a in self.r.sample(self.plain, self.r.randint(0, min(2, len(self.plain))))]

    def leaf(self):
        return " ".join(self.actions() + ["<%d>" % self.r.randrange(self.n_states)])

    def closed(self, depth):
        r = self.r
        parts = []
        # Open tests before the leaf or closed test: their open branch falls through.
        for _ in range(r.randint(0, 2) if depth > 0 else 0):
            t = str(r.choice(self.tests))
            a, b = "(%s)" % self.opened(depth - 1), "(%s)" % self.closed(depth - 1)
            if r.random() < 0.5:
                a, b = b, a
            if r.random() < 0.3:
                b = "(%s)" % self.opened(depth - 1)
            parts.append(" ".join(self.actions() + [t, a, b]))
        if depth > 0 and r.random() < 0.5:
            t = str(r.choice(self.tests))
            parts.append(" ".join(self.actions() + [t, "(%s)" % self.closed(depth - 1),
                                                    "(%s)" % self.closed(depth - 1)]))
        else:
            parts.append(self.leaf())
        return " ".join(parts)

    def opened(self, depth):
        r = self.r
        parts = []
        for _ in range(r.randint(0, 1) if depth > 0 else 0):
            t = str(r.choice(self.tests))
            parts.append(" ".join(self.actions() + [t, "(%s)" % self.opened(depth - 1),
                                                    "(%s)" % self.opened(depth - 1)]))
        parts.extend(self.actions())
        return " ".join(parts)

    def steps(self, n):
        r = self.r
        out = []
        for _ in range(n):
            toks = [name for name, _, _ in self.inputs if r.random() < 0.4]
            if r.random() < 0.4:
                toks.append("N=%d" % r.randint(-4, 9))
            out.append(" ".join(toks))
        return "\n".join(out) + "\n"


class SscGen:
    def __init__(self, seed, name):
        self.r = random.Random(seed)
        self.name = name

    def module(self):
        r = self.r
        n_in = r.randint(1, 4)
        n_out = r.randint(1, 3)
        sig, var, acts = [], [], []
        self.inputs = []
        for i in range(n_in):
            var.append("%d: $0" % len(var))
            sig.append("%d: input: I%d - pure: bool: %d" % (len(sig), i, len(var) - 1))
            self.inputs.append("I%d" % i)
            acts.append("%d: present: %d" % (len(acts), len(sig) - 1))
        # Tests on an integer variable and a counter, and plain actions that
        # change them, emit them and reset the counter.
        v = len(var)
        var.append("%d: $1 value: #%d" % (v, r.randint(-2, 4)))
        c = len(var)
        var.append("%d: $1 value: #%d %%count:%%" % (c, r.randint(1, 3)))
        acts.append("%d: if: $%d(%d, #%d)" % (len(acts), r.choice([9, 10, 11, 12, 6]), v, r.randint(-2, 5)))
        acts.append("%d: dsz: %d" % (len(acts), c))
        n_tests = len(acts)
        for i in range(n_out):
            sig.append("%d: output: O%d - pure:" % (len(sig), i))
            acts.append("%d: output: %d" % (len(acts), len(sig) - 1))
        sig.append("%d: output: V - single: %d" % (len(sig), v))
        acts.append("%d: output: %d" % (len(acts), len(sig) - 1))
        acts.append("%d: call: $0 (%d) ($%d(%d, #%d))" % (len(acts), v, r.choice([13, 14, 15]), v, r.randint(-3, 3)))
        acts.append("%d: reset: %d" % (len(acts), c))
        acts.append("%d: output: %d call: $0 (%d) ($13(%d, #1))" % (len(acts), len(sig) - 1, v, v))
        n_regs = r.randint(0, 4)
        n_wires = r.randint(1, 30) if r.random() < 0.8 else r.randint(45, 70)
        eqs = []
        total = n_wires + n_regs
        first_reg = n_wires
        kinds = []
        for i in range(n_wires):
            kinds.append("wire" if i == 0 or r.random() < 0.75 else "act")
        for i in range(n_wires):
            if kinds[i] == "act":
                eqs.append("%d: act: %d cond: %s" % (i, r.randrange(n_tests, len(acts)),
                                                     self.operand(i, kinds, first_reg, total)))
            else:
                eqs.append("%d: wire: %s" % (i, self.rhs(i, kinds, first_reg, total, n_tests)))
        for j in range(n_regs):
            i = first_reg + j
            rhs = self.rhs(first_reg, kinds, first_reg, total, n_tests, tests=False) \
                if r.random() < 0.5 else str(r.choice([w for w in range(n_wires) if kinds[w] == "wire"]))
            eqs.append("%d: reg%d: %s" % (i, r.randint(0, 1), rhs))
        halting = "$%d" % r.randint(0, 1)
        if n_regs and r.random() < 0.5:
            halting = str(r.randrange(first_reg, total))
        elif r.random() < 0.6:
            # A wire, whose variable a later wire may take over.
            halting = r.choice(["", "!"]) + str(r.choice([w for w in range(n_wires) if kinds[w] == "wire"]))
        lines = ["ssc5:", "module: %s" % self.name, "signals: %d" % len(sig)] + sig + [
            "end:", "variables: %d" % len(var)] + var + ["end:", "actions: %d" % len(acts)] + acts + [
            "end:", "equations: %d registers: %d return: $0 0 halting: %s" % (total, n_regs, halting)] + eqs + [
            "end:", "endmodule:", ""]
        return "\n".join(lines)

    def operand(self, i, kinds, first_reg, total, n_tests=0, tests=True):
        r = self.r
        choices = ["$%d" % r.randint(0, 1)]
        wires = [w for w in range(min(i, first_reg)) if kinds[w] == "wire"]
        if wires:
            choices += [str(r.choice(wires))] * 3
        if first_reg < total:
            choices.append(str(r.randrange(first_reg, total)))
        if tests and n_tests:
            choices.append("@%d" % r.randrange(n_tests))
        o = r.choice(choices)
        return ("!" + o) if r.random() < 0.3 else o

    def rhs(self, i, kinds, first_reg, total, n_tests, tests=True):
        r = self.r
        if r.random() < 0.4:
            return self.operand(i, kinds, first_reg, total, n_tests, tests)
        ops = [self.operand(i, kinds, first_reg, total, n_tests, tests) for _ in range(r.randint(1, 4))]
        return "%s (%s)" % (r.choice(["and:", "or:"]), ", ".join(ops))

    def steps(self, n):
        r = self.r
        return "\n".join(" ".join(s for s in self.inputs if r.random() < 0.5) for _ in range(n)) + "\n"

"""Reading of oc5 and ssc5 modules for the test oracle.

A plain recursive-descent reader of the format, independent of the
generator's reader: it keeps exactly what the interpreter needs (tables,
action parts, state trees, equations) and drops pragmas and comments.
"""
import re

TOKEN = re.compile(r"""
    (?P<ws>[ \t\r\f\v\n]+)
  | (?P<comment>--[^\n]*\n)
  | (?P<pragma>%[^%\n]*%)
  | (?P<skip>\^[^^\n]*\^)
  | (?P<word>[A-Za-z_][A-Za-z0-9_]*:?)
  | (?P<real>[0-9]+(?:\.[0-9]*(?:[eE][+-]?[0-9]+)?|[eE][+-]?[0-9]+)f?)
  | (?P<int>[0-9]+)
  | (?P<string>"(?:[^"\n]|"")*")
  | (?P<char>.)
""", re.VERBOSE)


class ReadError(Exception):
    pass


def tokens(text):
    out = []
    pos = 0
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m:
            raise ReadError("cannot scan at %d" % pos)
        pos = m.end()
        kind = m.lastgroup
        if kind in ("ws", "comment", "pragma", "skip"):
            continue
        val = m.group()
        if kind == "int":
            out.append(("int", int(val)))
        elif kind == "real":
            out.append(("float" if val.endswith("f") else "double", val.rstrip("f")))
        elif kind == "string":
            out.append(("string", val[1:-1].replace('""', '"')))
        else:
            out.append((kind, val))
    out.append(("end", None))
    return out


class Module:
    def __init__(self):
        self.name = None
        self.fmt = None
        self.types = {}
        self.constants = {}   # n -> (name, type index, value expr or None)
        self.functions = {}
        self.procedures = {}  # n -> (name, refs, vals, assign flag)
        self.signals = {}     # n -> dict
        self.variables = {}   # n -> (type index, init expr or None)
        self.tasks = {}
        self.execs = {}
        self.actions = {}     # n -> list of parts
        self.states = {}      # n -> list of nodes
        self.start = 0
        self.equations = None  # list of equation tuples
        self.nregisters = 0
        self.halting = None


class Reader:
    def __init__(self, text):
        self.toks = tokens(text)
        self.i = 0

    def peek(self, k=0):
        return self.toks[self.i + k]

    def next(self):
        t = self.toks[self.i]
        self.i += 1
        return t

    def expect(self, kind, val=None):
        t = self.next()
        if t[0] != kind and not (kind == "word" and t[0] == "word") or (val is not None and t[1] != val):
            raise ReadError("expected %s %s, got %s at token %d" % (kind, val, t, self.i))
        return t[1]

    def at(self, val):
        return self.peek()[1] == val and self.peek()[0] in ("word", "char")

    def accept(self, val):
        if self.at(val):
            self.i += 1
            return True
        return False

    def index(self):
        if self.accept("$"):
            return ("$", self.expect("int"))
        return ("n", self.expect("int"))

    def opt_index(self):
        if self.accept("-"):
            return None
        return self.index()

    def index_list(self):
        out = []
        if self.at(")"):
            return out
        out.append(self.index())
        while self.accept(","):
            out.append(self.index())
        return out

    def expr_list(self):
        out = []
        if self.at(")"):
            return out
        out.append(self.expr())
        while self.accept(","):
            out.append(self.expr())
        return out

    def expr(self):
        e = self.primary()
        while self.at(".") and self.peek(1)[0] == "word":
            self.next()
            e = ("ref", e, self.next()[1])
        return e

    def primary(self):
        if self.accept("#"):
            neg = self.accept("-")
            t = self.next()
            if t[0] == "int":
                return ("int", -t[1] if neg else t[1])
            if t[0] in ("float", "double"):
                return (t[0], ("-" if neg else "") + t[1])
            if t[0] == "string":
                return ("string", t[1])
            raise ReadError("bad literal %s" % (t,))
        if self.accept("@"):
            return ("const", self.index())
        if self.accept("?"):
            return ("sensor", self.index())
        idx = self.index()
        if self.accept("("):
            args = self.expr_list()
            self.expect("char", ")")
            return ("call", idx, args)
        return ("var", idx)

    def entry_head(self):
        n = self.index()[1]
        self.expect("char", ":")
        return n

    def section(self, key, entry):
        if not self.accept(key):
            return
        count = self.expect("int")
        if key == "instances:":
            self.expect("word", "root:")
            self.index()
        while not self.accept("end:"):
            n = self.entry_head()
            entry(n)
        return count

    def read_module(self):
        m = Module()
        m.fmt = self.next()[1]
        self.accept("sequential:")
        self.expect("word", "module:")
        m.name = self.next()[1]
        self.section("instances:", lambda n: self.skip_instance())
        self.section("types:", lambda n: m.types.__setitem__(n, (self.next()[1], [self.opt_index() for _ in range(4)])))
        def constant(n):
            name = self.next()[1]
            t = self.index()
            v = self.expr() if self.accept("value:") else None
            m.constants[n] = (name, t, v)
        self.section("constants:", constant)
        def function(n):
            name = self.next()[1]
            self.expect("char", "(")
            args = self.index_list()
            self.expect("char", ")")
            self.expect("char", ":")
            m.functions[n] = (name, args, self.index())
        self.section("functions:", function)
        def procedure(n):
            name = self.next()[1]
            self.expect("char", "(")
            refs = self.index_list()
            self.expect("char", ")")
            self.expect("char", "(")
            vals = self.index_list()
            self.expect("char", ")")
            m.procedures[n] = (name, refs, vals, name.startswith("_assign_"))
        self.section("procedures:", procedure)
        def signal(n):
            kind = self.next()[1]
            kind = {"in:": "input:", "out:": "output:"}.get(kind, kind)
            s = {"kind": kind, "name": None, "channel": None, "var": None, "comb": None, "bool": None}
            if kind in ("input:", "output:", "sensor:", "return:", "inputoutput:"):
                s["name"] = self.next()[1]
            if kind in ("input:", "output:", "return:"):
                self.opt_index()
            if kind == "inputoutput:":
                self.opt_index()
                self.opt_index()
            ch = self.next()[1]
            s["channel"] = ch
            if ch == "single:":
                s["var"] = self.index()[1]
            elif ch == "multiple:":
                s["var"] = self.index()[1]
                s["comb"] = self.index()
            if self.accept("bool:"):
                s["bool"] = self.index()[1]
            m.signals[n] = s
        self.section("signals:", signal)
        self.section("implications:", lambda n: (self.index(), self.index()))
        def exclusion(n):
            self.expect("char", "(")
            self.index_list()
            self.expect("char", ")")
        self.section("exclusions:", exclusion)
        def variable(n):
            t = self.index()
            v = self.expr() if self.accept("value:") else None
            m.variables[n] = (t, v)
        self.section("variables:", variable)
        self.section("tasks:", lambda n: procedure(n) or m.tasks.__setitem__(n, m.procedures.pop(n)))
        def exec_(n):
            task = self.index()
            ret = self.index()
            self.expect("char", "(")
            refs = self.index_list()
            self.expect("char", ")")
            self.expect("char", "(")
            vals = self.expr_list()
            self.expect("char", ")")
            m.execs[n] = (task, ret, refs, vals)
        self.section("execs:", exec_)
        if self.accept("actions:"):
            self.expect("int")
            while not self.accept("end:"):
                n = self.entry_head()
                parts = []
                while True:
                    p = self.action_part()
                    if p is None:
                        break
                    if p[0] != "goto:":
                        parts.append(p)
                if parts:
                    m.actions[n] = parts
        self.section("halts:", lambda n: None)
        if self.at("states:"):
            self.read_states(m)
        elif self.at("equations:"):
            self.read_equations(m)
        else:
            raise ReadError("unsupported body %s" % (self.peek(),))
        self.expect("word", "endmodule:")
        return m

    def skip_instance(self):
        raise ReadError("instances are not interpreted")

    def action_part(self):
        t = self.peek()
        if t[0] != "word" or t[1] not in ("goto:", "present:", "output:", "out:", "call:", "combine:",
                                          "reset:", "if:", "dsz:", "start:", "kill:", "suspend:",
                                          "activate:", "return:", "act:"):
            return None
        key = self.next()[1]
        key = {"out:": "output:"}.get(key, key)
        if key == "goto:":
            return ("goto:",)
        if key == "call:":
            p = self.index()
            self.expect("char", "(")
            refs = self.index_list()
            self.expect("char", ")")
            self.expect("char", "(")
            vals = self.expr_list()
            self.expect("char", ")")
            return (key, p, refs, vals)
        if key == "combine:":
            s = self.index()[1]
            return (key, s, self.expr())
        if key == "if:":
            return (key, self.expr())
        return (key, self.index()[1])

    def read_states(self, m):
        self.expect("word", "states:")
        self.expect("int")
        self.expect("word", "startpoint:")
        m.start = self.expect("int")
        if self.accept("sink:"):
            self.expect("int")
        self.expect("word", "calls:")
        self.expect("int")
        while not self.accept("end:"):
            n = self.entry_head()
            nodes, closed = self.tree()
            if not closed:
                raise ReadError("state %d is not closed" % n)
            m.states[n] = nodes

    def tree(self):
        """A sequence of nodes up to a leaf (closed) or a branch end (open)."""
        nodes = []
        while True:
            acts = []
            while self.peek()[0] == "int":
                acts.append(self.next()[1])
            if self.accept("<"):
                n = self.expect("int")
                self.expect("char", ">")
                nodes.append(("leaf", acts, n))
                return nodes, True
            if self.at("[") or self.at("{"):
                raise ReadError("sub-DAG calls are not interpreted")
            if self.at("(") and acts:
                test = acts.pop()
                b1 = self.branch()
                b2 = self.branch()
                nodes.append(("test", acts, test, b1[0], b2[0]))
                if b1[1] and b2[1]:
                    return nodes, True
                continue
            nodes.append(("run", acts))
            return nodes, False

    def branch(self):
        self.expect("char", "(")
        r = self.tree()
        self.expect("char", ")")
        return r

    def operand(self):
        if self.accept("$"):
            return ("const", ("$", 0 if self.expect("int") == 0 else 1))
        if self.accept("@"):
            return ("test", self.expect("int"))
        if self.accept("!"):
            return ("call", ("$", 5), [self.operand()])
        return ("eq", self.expect("int"))

    def right_side(self):
        for key, fn in (("and:", 49), ("or:", 50)):
            if self.accept(key):
                self.expect("char", "(")
                e = self.operand()
                while self.accept(","):
                    e = ("call", ("$", fn), [e, self.operand()])
                self.expect("char", ")")
                return e
        return self.operand()

    def read_equations(self, m):
        self.expect("word", "equations:")
        count = self.expect("int")
        self.expect("word", "registers:")
        m.nregisters = self.expect("int")
        self.expect("word", "return:")
        self.operand()
        self.index()
        self.expect("word", "halting:")
        m.halting = self.operand()
        m.equations = [None] * count
        while not self.accept("end:"):
            n = self.entry_head()
            key = self.next()[1]
            if key == "wire:":
                m.equations[n] = ("wire", self.right_side())
            elif key == "act:":
                a = self.expect("int")
                self.expect("word", "cond:")
                m.equations[n] = ("act", a, self.operand())
            elif key in ("reg0:", "reg1:"):
                rhs = self.right_side()
                if self.accept("halt:"):
                    self.expect("int")
                m.equations[n] = ("reg", key == "reg1:", rhs)
            else:
                raise ReadError("bad equation %s" % key)


def read_modules(text):
    r = Reader(text)
    mods = []
    while r.peek()[0] != "end":
        mods.append(r.read_module())
    return mods

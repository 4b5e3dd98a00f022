#!/usr/bin/env python3
"""Second, independent implementation of the usage analysis of sorted equations,
checked against ocdump on seeded random ssc5 modules.

    usage_oracle.py <ocdump> <work dir> [modules] [seed]

For every equation the oracle predicts the dump's comment line (users left, inlined,
variable and whether it is new, synonym, register number and name) and the number of
wire variables. A mismatch prints the seed and keeps the module in the work dir."""
import os
import random
import subprocess
import sys


def generate(r):
    count = r.randint(1, 12)
    registers = r.randint(0, min(3, count))
    first = count - registers
    kinds = ['act' if r.random() < 0.15 else 'wire' for _ in range(first)] + ['reg'] * registers
    usable = [n for n in range(count) if kinds[n] != 'act']

    def operand(limit_to):
        choice = r.random()
        if choice < 0.6 and limit_to:
            return ('eq', r.choice(limit_to))
        if choice < 0.7:
            return ('const', r.randint(0, 2))
        if choice < 0.8:
            return ('test', 0)
        if limit_to and choice < 0.9:
            return ('not', ('eq', r.choice(limit_to)))
        return ('const', 1)

    def right_side(limit_to):
        if r.random() < 0.3:
            return (r.choice(['and', 'or']), [operand(limit_to) for _ in range(r.randint(1, 4))])
        return operand(limit_to)

    eqs = []
    for n in range(count):
        # A wire reads earlier wires and the registers; registers read anything usable.
        if kinds[n] == 'reg':
            limit = usable
        else:
            limit = [m for m in usable if m < n or kinds[m] == 'reg']
        eqs.append((kinds[n], operand(limit) if kinds[n] == 'act' else right_side(limit)))
    return count, registers, eqs


def text_of(o):
    k = o[0]
    if k == 'eq': return str(o[1])
    if k == 'const': return '$%d' % o[1]
    if k == 'test': return '@0'
    if k == 'not': return '!' + text_of(o[1])
    return '%s: (%s)' % (k, ', '.join(text_of(x) for x in o[1]))


def module_text(count, registers, eqs):
    lines = ['ssc5: sequential:', 'module: m', 'actions: 1', '0: present: $0', 'end:',
             'equations: %d registers: %d return: $0 $0 halting: $0' % (count, registers)]
    for n, (kind, rhs) in enumerate(eqs):
        if kind == 'act':
            lines.append('%d: act: 0 cond: %s' % (n, text_of(rhs)))
        else:
            lines.append('%d: %s: %s' % (n, 'wire' if kind == 'wire' else 'reg0', text_of(rhs)))
    return '\n'.join(lines + ['end:', 'endmodule:', ''])


def uses(o):
    k = o[0]
    if k == 'eq': return [o[1]]
    if k == 'not': return uses(o[1])
    if k in ('and', 'or'): return [w for x in o[1] for w in uses(x)]
    return []


def has_test(o):
    k = o[0]
    if k == 'test': return True
    if k == 'not': return has_test(o[1])
    if k in ('and', 'or'): return any(has_test(x) for x in o[1])
    return False


def oracle(count, registers, eqs):
    first = count - registers
    used = [uses(rhs) for _, rhs in eqs]
    users = [0] * count
    for n in range(count):
        for w in used[n]:
            users[w] += 1
    simple = [kind == 'reg' and rhs[0] == 'eq' for kind, rhs in eqs]
    copied_by_reg = [False] * count
    reg_number, reg_name, copies = {}, {}, {}
    for k, r in enumerate(range(first, count)):
        reg_number[r] = k
        reg_name[r] = 'R%d' % k
        copies[r] = used[r][0] if simple[r] else -1
        if simple[r] and eqs[copies[r]][0] == 'wire':
            copied_by_reg[copies[r]] = True
    inlined = [False] * count
    variable = [-1] * count
    new = [False] * count
    synonym_of = [-1] * count
    reg_synonym = [False] * count
    free = []
    nvars = [0]

    def usage(w):
        kind = eqs[w][0]
        if kind == 'wire':
            if inlined[w]:
                for x in used[w]:
                    usage(x)
            elif variable[w] >= 0:
                users[w] -= 1
                if users[w] == 0:
                    free.insert(0, variable[w])
        elif kind == 'reg' and simple[w]:
            users[w] -= 1
            if users[w] == 0:
                c = copies[w]
                if eqs[c][0] == 'wire' and variable[c] < 0 and synonym_of[c] < 0:
                    synonym_of[c] = reg_number[w]
                    reg_synonym[w] = True

    for e in range(first):
        if eqs[e][0] != 'wire':
            continue
        if not copied_by_reg[e] and not has_test(eqs[e][1]) and users[e] == 1:
            inlined[e] = True
            continue
        for w in used[e]:
            usage(w)
        if synonym_of[e] >= 0:
            continue
        if free:
            variable[e] = free.pop(0)
        else:
            variable[e] = nvars[0]
            new[e] = True
            nvars[0] += 1
    lines = []
    for n, (kind, _) in enumerate(eqs):
        if kind == 'wire':
            s = '-- wire %d: users %d, ' % (n, users[n])
            if inlined[n]:
                s += 'inlined'
            elif synonym_of[n] >= 0:
                s += 'synonym of register %d R%d' % (synonym_of[n], synonym_of[n])
            else:
                s += 'variable %d %s W%d' % (variable[n], 'new' if new[n] else 'reused', variable[n])
            if copied_by_reg[n]:
                s += ', copied by a register'
            lines.append(s)
        elif kind == 'reg':
            lines.append('-- register %d: number %d, name %s, users %d, copies %d%s' % (
                n, reg_number[n], reg_name[n], users[n], copies[n], ', synonym' if reg_synonym[n] else ''))
    lines.append('-- wire variables: %d' % nvars[0])
    return lines


def main():
    ocdump, work = sys.argv[1], sys.argv[2]
    modules = int(sys.argv[3]) if len(sys.argv) > 3 else 500
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 8105
    os.makedirs(work, exist_ok=True)
    r = random.Random(seed)
    for i in range(modules):
        count, registers, eqs = generate(r)
        text = module_text(count, registers, eqs)
        run = subprocess.run([ocdump], input=text.encode(), capture_output=True)
        got = [l for l in run.stdout.decode().splitlines()
               if l.startswith(('-- wire ', '-- register '))]
        want = oracle(count, registers, eqs)
        if run.returncode != 0 or got != want:
            path = os.path.join(work, 'failing_%d.ssc' % i)
            open(path, 'w').write(text)
            print('usage oracle: module %d of seed %d differs (kept in %s)' % (i, seed, path))
            print(run.stderr.decode())
            for a, b in zip(want + [''] * len(got), got + [''] * len(want)):
                if a != b:
                    print('  oracle: %s\n  ocdump: %s' % (a, b))
            return 1
    print('usage oracle: %d modules of seed %d agree' % (modules, seed))
    return 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env python3
"""Second, independent implementation of what the reader derives from an automaton's
trees: the code size of each state and leaf, and the signals and execs each leaf sees
(the effects of the actions on its path, level by level out to the root). Checked
against ocdump on seeded random oc5 modules.

    tree_oracle.py <ocdump> <work dir> [modules] [seed]"""
import os
import random
import subprocess
import sys

NUMBER_OF_ACTIONS = 10
CHANGE_OPEN, CHANGE_CLOSED = 1, 2  # generated numbers of the change actions


def make_actions(r):
    # kind, operand; "goto" leaves the slot empty and "reset" is suppressed (-suppress)
    kinds = ['present', 'output', 'start', 'kill', 'suspend', 'activate', 'reset', 'goto']
    return [(r.choice(kinds), r.randint(0, 3) if True else 0) for _ in range(NUMBER_OF_ACTIONS)]


def declarations(actions):
    lines = ['oc5:', 'module: m', 'signals: 5']
    lines += ['%d: output: S%d - pure:' % (i, i) for i in range(4)]
    lines += ['4: return: R - pure:', 'end:', 'variables: 1', '0: $2', 'end:',
              'tasks: 1', '0: T () ()', 'end:', 'execs: 4']
    lines += ['%d: 0 4 () ()' % i for i in range(4)]
    lines += ['end:', 'actions: %d' % len(actions)]
    for i, (kind, operand) in enumerate(actions):
        if kind == 'reset':
            lines.append('%d: reset: 0' % i)
        elif kind == 'goto':
            lines.append('%d: goto:' % i)
        else:
            lines.append('%d: %s: %d' % (i, kind, operand))
    lines.append('end:')
    return lines


class Gen:
    """Builds a random tree as text and, at the same time, what it should give."""

    def __init__(self, r, actions):
        self.r, self.actions, self.leaves = r, actions, []

    def run(self, levels):
        # The action numbers of a run; kept are those not left out of the list.
        numbers = [self.r.randrange(NUMBER_OF_ACTIONS) for _ in range(self.r.randint(0, 3))]
        kept = []
        for n in numbers:
            if self.effect(n, levels):
                kept.append(n)
        return numbers, kept

    def effect(self, n, levels):
        kind, operand = self.actions[n]
        if kind in ('goto', 'reset'):
            return False
        lists = levels[-1]
        if kind in lists and operand not in lists[kind]:
            lists[kind].append(operand)
            lists[kind].sort()
        return True

    def leaf(self, levels, kept, mark, target):
        seen = {k: [x for level in reversed(levels) for x in level[k]]
                for k in ('output', 'start', 'kill', 'suspend', 'activate')}
        size = len(kept) + 2
        line = '-- leaf %s%d%s: emitted %s; started %s; killed %s; suspended %s; activated %s; size %d' % (
            mark[0], target, mark[1], *(' '.join(map(str, seen[k])) for k in
                                       ('output', 'start', 'kill', 'suspend', 'activate')), size)
        if mark != '<>':
            line += '; change %d' % (CHANGE_CLOSED if mark == '[]' else CHANGE_OPEN)
        self.leaves.append(line)
        return size

    def branch(self, levels, depth, closed):
        levels.append({k: [] for k in ('output', 'start', 'kill', 'suspend', 'activate')})
        text, tree = self.chain(levels, depth + 1, closed)
        levels.pop()
        return '(' + text + ')', tree

    def chain(self, levels, depth, closed):
        """A chain of tests ending in a leaf (closed) or a run (open). Returns the text
        and (size, is_open) of the chain's root."""
        parts, elements = [], []
        while True:
            numbers, kept = self.run(levels)
            text = ' '.join(map(str, numbers))
            choice = self.r.random() if depth < 4 else 0.0
            if choice < 0.35 and closed:  # a leaf ends a closed chain
                mark = self.r.choice(['<>', '<>', '[]'])
                target = self.r.randint(0, 5)
                size = self.leaf(levels, kept, mark, target)
                parts.append('%s %s%d%s' % (text, mark[0], target, mark[1]))
                elements.append(('leaf', size, False))
                break
            if choice < 0.35:  # a run ends an open chain
                parts.append(text)
                elements.append(('run', len(kept), True, len(kept) == 0))
                break
            if choice < 0.5:  # an open sub-DAG call continues the chain
                target = self.r.randint(0, 5)
                size = self.leaf(levels, kept, '{}', target)
                parts.append('%s {%d}' % (text, target))
                elements.append(('opendag', size, True))
                continue
            test = self.r.randrange(NUMBER_OF_ACTIONS)
            self.effect(test, levels)
            then_closed = self.r.random() < 0.5
            else_closed = self.r.random() < 0.5
            if closed and depth >= 3:
                then_closed = else_closed = True
            if not closed and then_closed and else_closed:
                else_closed = False  # a closed test would end the chain with a leaf
            then_text, then_tree = self.branch(levels, depth, then_closed)
            else_text, else_tree = self.branch(levels, depth, else_closed)
            parts.append('%s %d %s %s' % (text, test, then_text, else_text))
            jump = 2 if then_tree['open'] and not else_tree['empty_run'] else 0
            size = len(kept) + then_tree['size'] + jump + else_tree['size'] + 2
            if then_closed and else_closed:
                elements.append(('test', size, False))
                break
            elements.append(('opentest', size, None))
        # Sizes and openness from the end of the chain back to its root.
        cont = None
        for e in reversed(elements):
            kind = e[0]
            if kind == 'run':
                node = {'size': e[1], 'open': True, 'empty_run': e[3]}
            elif kind == 'leaf':
                node = {'size': e[1], 'open': False, 'empty_run': False}
            elif kind == 'opendag':  # its own size leaves out its continuation
                node = {'size': e[1], 'open': True, 'empty_run': False}
            elif kind == 'test':
                node = {'size': e[1], 'open': False, 'empty_run': False}
            else:  # an open test adds its continuation and is open when that is
                node = {'size': e[1] + cont['size'], 'open': cont['open'], 'empty_run': False}
            cont = node
        return ' '.join(p for p in parts if p.strip()), cont


def main():
    ocdump, work = sys.argv[1], sys.argv[2]
    modules = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    seed = int(sys.argv[4]) if len(sys.argv) > 4 else 8104
    os.makedirs(work, exist_ok=True)
    r = random.Random(seed)
    for i in range(modules):
        actions = make_actions(r)
        g = Gen(r, actions)
        lines = declarations(actions)
        states = []
        want = []
        count = r.randint(1, 4)
        for s in range(count):
            levels = [{k: [] for k in ('output', 'start', 'kill', 'suspend', 'activate')}]
            text, root = g.chain(levels, 0, True)
            states.append('%d: %s' % (s, text))
            want += g.leaves
            g.leaves = []
            want.append('-- state %d: size %d' % (s, root['size']))
        lines += ['states: %d startpoint: 0 calls: 0' % count] + states + ['end:', 'endmodule:', '']
        text = '\n'.join(lines)
        run = subprocess.run([ocdump, '-suppress', '-change'], input=text.encode(), capture_output=True)
        got = []
        for l in run.stdout.decode().splitlines():
            if l.startswith('-- leaf '):
                got.append(l)
            elif l.startswith('-- state '):
                got.append(l.split(', haltset')[0])
        if run.returncode != 0 or got != want:
            path = os.path.join(work, 'failing_%d.oc' % i)
            open(path, 'w').write(text)
            print('tree oracle: module %d of seed %d differs (kept in %s)' % (i, seed, path))
            print(run.stderr.decode())
            for a, b in zip(want + [''] * len(got), got + [''] * len(want)):
                if a != b:
                    print('  oracle: %s\n  ocdump: %s' % (a, b))
                    break
            return 1
    print('tree oracle: %d modules of seed %d agree' % (modules, seed))
    return 0


if __name__ == '__main__':
    sys.exit(main())

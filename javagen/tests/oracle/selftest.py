"""The oracle against hand-worked traces of the hand modules."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from interp import run  # noqa: E402

modules = os.path.join(here, "..", "modules")
failed = 0
for module, steps, trace in (("counter.oc", "counter.steps", "counter.trace"),
                             ("latch.ssc", "latch.steps", "latch.trace"),
                             ("shift.ssc", "shift.steps", "shift.trace")):
    text = open(os.path.join(modules, module)).read()
    got = run(text, open(os.path.join(modules, steps)).read())
    want = open(os.path.join(modules, trace)).read()
    if got != want:
        failed += 1
        print("FAIL %s: oracle trace\n%s\nexpected\n%s" % (module, got, want))
sys.exit(1 if failed else 0)

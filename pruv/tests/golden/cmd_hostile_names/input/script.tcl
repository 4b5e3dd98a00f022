read_blif {h;$x.blif}
check_outputs {} {} {} {} {} {[exec touch x] o\}} {"q [incr] [exit]}
check_outputs {} {} {} {} {"q} {}
fsm_prop can exit {} {} {[exit]} {} {} {[exec touch x]}
fsm_minimize {} {[exec touch x]} {} {} {} {[incr]} {m;$y[exit].fc2}
save_fsm {s;$x[exit]} bddf
save_fsm {s;$x[exit].bddf} {[exit]}
save_fsm {nodir/s;$x[exit].bddf} bddf
latch_to_bdd_order {st;$x[exit]}
to_gui {Error {done}}

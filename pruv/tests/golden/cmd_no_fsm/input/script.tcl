reachable_states
read_seqdc care.blif "a b"
signals -action 1
check_outputs {} {} {} {} {} {}
fsm_minimize {} {} {} {} {} {} x.fc2
fsm_prop can idle {} {} {} {} {} {}
save_fsm x.bddf bddf
get_fsm_stats
get_fsm_tests r.txt
latch_to_bdd_order st
print_state_bdd
to_gui
to_gui a b
read_blif
read_blif a b c
read_seqdc a
read_seqdc a b -x
signals -action
signals -foo maybe
signals -foo yes
reachable_states x
save_fsm a
call_ostra a b
set_tgr_flags
set_tgr_flags abc
get_fsm_stats x
get_fsm_tests
get_fsm_tests a b
get_fsm_tests -x r s
get_fsm_tests a b c d e
latch_to_bdd_order
print_state_bdd x
check_outputs a b c d e
fsm_minimize a b c d e f
fsm_prop can idle a b c d e
to_gui "SetStats done"

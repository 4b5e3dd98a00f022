read_blif shift3.blif
read_seqdc care.blif rst
read_seqdc care.blif rst -print
read_seqdc care.blif nosuch
read_seqdc missing.blif rst
get_fsm_tests reached care.blif rst
signals -test_outputs off
set_tgr_flags 4
read_blif shift3.blif
reachable_states

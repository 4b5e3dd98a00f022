read_blif shift3.blif
get_fsm_stats
reachable_states
get_fsm_stats
save_fsm s.bddf blif
save_fsm s.txt bddf
save_fsm nodir/s.bddf bddf
save_fsm s.bddf bddf
read_blif s.bddf
get_fsm_stats
reachable_states
read_blif missing.blif
read_blif shift3.txt
read_blif bad.blif
get_fsm_stats
read_blif wide.blif
reachable_states
get_fsm_stats
read_blif colon.blif
save_fsm colon.bddf bddf
read_blif counter.blif fixed.blif
reachable_states
signals -action yes

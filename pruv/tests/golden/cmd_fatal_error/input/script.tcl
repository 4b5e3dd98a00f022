read_blif one.blif
get_fsm_tests reached
puts "not reached"

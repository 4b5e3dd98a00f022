# Ending the program while the command process is busy writing more than a pipe
# holds: the GUI keeps reading while it waits, and both processes end.
source [file join [file dirname [info script]] driver.tcl]

LoadAgain counter.blif
SendCommand {for {set i 0} {$i < 1000} {incr i} {help}}
Report "done"
close $test(report)
abort_pruv

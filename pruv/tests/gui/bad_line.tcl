# A GUI line that Tcl cannot evaluate ends the GUI process with error 17.
source [file join [file dirname [info script]] driver.tcl]

LoadAgain counter.blif
Report "sending"
SendCommand {to_gui "NoSuchProcedure \"a b\""}
Pause 10000
Report "FAIL still running after the bad line"
Finish

# The GUI process is killed during a computation (by the test runner, once it
# reads "computing"): the command process's next GUI line breaks the pipe.
source [file join [file dirname [info script]] driver.tcl]

LoadAgain big.blif
ClearLog
SendCommand reachable_states
WaitUntil "computation started" {[Logged DisplayWhatMessage]}
Report "computing"
Pause 300000

# A command sent to a command process that has gone: the broken-pipe lines.
source [file join [file dirname [info script]] driver.tcl]

LoadAgain counter.blif
set child [ChildrenOf [pid]]
exec kill -BUS $child
WaitUntil "end of file seen" {$pruv(ended)}
Report "sending"
SendCommand reachable_states
Report "FAIL still running after a write to the broken pipe"
Finish

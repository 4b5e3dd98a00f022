# The command process crashes: its pipes reach end of file; the GUI says so,
# does not spin on the closed channels, and still quits.
source [file join [file dirname [info script]] driver.tcl]

LoadAgain counter.blif
set child [ChildrenOf [pid]]
CheckEq "one command process" [llength $child] 1
ClearLog
exec kill -SEGV $child
WaitUntil "end of file seen" {$pruv(ended)}
CheckEq "said once" [LoggedNames] {CommandProcessEnded}
CheckMatch "console says so" "*The command process has ended.*" [ConsoleText]
CheckEq "status says so" $pruv(status) "The command process has ended: only Quit is left"
CheckEq "command buttons off" [lmap b {read reach check reduce advanced stats abort} {.buttons.$b cget -state}] [lrepeat 7 disabled]
CheckEq "quit stays" [.buttons.quit cget -state] normal
set before [CpuTicks [pid]]
Pause 1500
set used [expr {[CpuTicks [pid]] - $before}]
Check "no busy loop on the closed pipes" [expr {$used < 40}] "$used ticks in 1.5 s"
Finish

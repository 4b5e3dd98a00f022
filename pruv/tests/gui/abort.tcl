# Aborting a long reachable-state computation: answered yes (twice) and no, and
# with no command running.
source [file join [file dirname [info script]] driver.tcl]

set states [expr {1 << $env(PRUV_GUI_BITS)}]
set started [list DisplayReachableStates DisableResultButtons DisplayWhatMessage]
set reset [list DestroyScale EnableButtons EnableSignalSelection DismissResultPanel]
set finished [list DisplayStateSizes EndOfReachableStates]

LoadAgain big.blif

# No command running: nothing happens, and the next command is whole.
ClearLog
AnswerWhenAsked yes
abort_computation
Pause 500
CheckEq "abort while idle sends nothing" [LoggedNames] {}

proc AbortDuringReach {answer} {
    ClearLog
    SendCommand reachable_states
    WaitUntil "computation started" {[Logged DisplayWhatMessage]}
    Pause 100
    AnswerWhenAsked $answer
    abort_computation
}

proc ReachAll {name} {
    ClearLog
    SendCommand reachable_states
    WaitUntil "$name: full computation" {[Logged EndOfReachableStates]} 300000
    CheckEq "$name: count" [.reachable_states.count cget -text] "Reachable states: $::states"
    CheckList "$name: lines" [LoggedNames] [concat $::started $::finished]
}

proc Reload {} {
    ClearLog
    SendCommand [list read_blif big.blif]
    WaitUntil "reload" {[Logged LoadBlif]}
}

AbortDuringReach yes
WaitUntil "first abort: reset lines" {[Logged DismissResultPanel]} 300000
Pause 300
CheckList "first abort: reset lines once the command unwound" [LoggedNames] [concat $started $reset]
CheckEq "first abort: panel dismissed" [lindex $test(log) end] {DismissResultPanel .reachable_states}
ReachAll "after the first abort"

Reload
AbortDuringReach no
WaitUntil "no: the computation ends" {[Logged EndOfReachableStates]} 300000
CheckList "no: normal lines" [LoggedNames] [concat $started $finished]
CheckEq "no: count" [.reachable_states.count cget -text] "Reachable states: $states"

Reload
AbortDuringReach yes
WaitUntil "second abort: reset lines" {[Logged DismissResultPanel]} 300000
Pause 300
CheckList "second abort: reset lines" [LoggedNames] [concat $started $reset]
ReachAll "after the second abort"

# A minimisation abandoned in its refinement loop, where its progress lines are
# safe points; the machine stays usable.
ClearLog
Minimize
WaitUntil "minimisation under way" {[Logged SetScaleSlider]} 300000
AnswerWhenAsked yes
abort_computation
WaitUntil "minimisation: reset lines" {[Logged DismissResultPanel]} 300000
Pause 300
Check "minimisation: no result" [expr {![Logged EndOfReduction] && ![Logged DisplayEquivalenceSizes]}]
CheckList "minimisation: reset lines last" [lrange [LoggedNames] end-3 end] $reset
CheckEq "minimisation: panel dismissed" [lindex $test(log) end] {DismissResultPanel .reduce}
Check "minimisation: no fc2 file" [expr {![file exists big.fc2]}]
ClearLog
SendCommand get_fsm_stats
WaitUntil "statistics after the minimisation" {[Logged RefreshFsmStats]}
CheckEq "statistics after the minimisation" [.stats.states cget -text] "states: $states"

CheckEq "questions" $test(questions) [lrepeat 5 {Really Abort ?}]
Finish

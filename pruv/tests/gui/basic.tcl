# The main commands reach the window; version text; quitting.
source [file join [file dirname [info script]] driver.tcl]

LoadAgain counter.blif
CheckList "read_blif lines in order" [LoggedNames] {Message ClearAndResetAll ClearAndResetSignalLists
    EnableSignalLists AddSignalInList AddSignalInList DisableSignalLists DestroyMessage LoadBlif}
CheckEq "signal lines" [lsearch -all -inline -index 0 $test(log) AddSignalInList] \
    {{AddSignalInList input en} {AddSignalInList output carry}}
CheckEq "file label" [.file.name cget -text] "File: counter.blif"
CheckEq "inputs shown" [.signals.in.list get 0 end] {en}
CheckEq "outputs shown" [.signals.out.list get 0 end] {carry}

ClearLog
SendCommand reachable_states
WaitUntil "reachable states" {[Logged EndOfReachableStates]}
CheckEq "reachable states panel" [.reachable_states.count cget -text] "Reachable states: 4"
CheckList "reachable lines" [LoggedNames] {DisplayReachableStates DisableResultButtons
    DisplayWhatMessage DisplayStateSizes EndOfReachableStates}
CheckEq "panel shown" $blifName(CurrentResultPanel) .reachable_states

# The carry output, asked whether it is ever emitted.
ClearLog
SelectSignals output carry 1
CheckOutputs
WaitUntil "check_outputs" {[Logged EndOfCheckOutput]}
CheckMatch "verdict shown" "carry: POSSIBLY EMITTED   (scenario in *.kelv)*" [.checkoutput.list get 1.0 end]
CheckEq "what message" [.checkoutput$symbolicName(WhatMsg) cget -text] "Check done"
CheckEq "dismiss enabled" [.checkoutput$symbolicName(Dismiss) cget -state] normal
CheckEq "check panel shown" $blifName(CurrentResultPanel) .checkoutput
update
exec xwd -silent -id [wm frame .] -out window.xwd
Report "screenshot window.xwd"

ClearLog
SelectSignals output carry see
Minimize
WaitUntil "fsm_minimize" {[Logged EndOfReduction]}
CheckEq "classes shown" [.reduce.classes cget -text] "Equivalence classes: 4"
Check "fc2 file written" [file exists counter.fc2]
Check "scale shown during the minimisation" [Logged ShowScale]

ClearLog
SendCommand get_fsm_stats
WaitUntil "get_fsm_stats" {[Logged RefreshFsmStats]}
CheckEq "stats" [lmap w {inputs outputs latches states} {.stats.$w cget -text}] \
    {{inputs: 1} {outputs: 1} {latches: 2} {states: 4}}

ClearLog
set pruv(predicate) can
set pruv(action) idle
Property
WaitUntil "fsm_prop" {[Logged EndOfAdvancedCheck]}
CheckMatch "property result" "May Idle Forever: *" [.property.result cget -text]
CheckEq "property lists" [lrange [lsearch -inline -index 0 $test(log) SetAdvancedCheckResult] 1 end] \
    [list {May Idle Forever} [lindex [split [.property.result cget -text]] end] {} {} {} {} {} {}]
CheckEq "property panel shown" $blifName(CurrentResultPanel) .property

SendCommand help
WaitUntil "help in the console" {[string match "*\n[format %-19s signals]-> Modifys Signal Lists\n*" [ConsoleText]]}
CheckMatch "help line" "*reachable_states   -> Computes the set of reachable states of the FSM\n*" [ConsoleText]

set info [split [get_info] \n]
CheckEq "get_info first line" [lindex $info 0] "---     pruv:  version v6_01"
CheckEq "get_info lines" [lrange $info 1 4] {{     formats: blif --> kelv, fc2} {       vedez: 3.0} {    released: 23/10/2000} {    rcs name: r56}}
CheckEq "get_info with an argument" [list [catch {get_info x} m] $m] {1 {wrong # args: must be "get_info"}}

set child [ChildrenOf [pid]]
CheckEq "one command process" [llength $child] 1
CheckEq "quit_pruv with an argument" [list [catch {quit_pruv now} m] $m] {1 {wrong # args: usage: "quit_pruv}}
CheckEq "abort_pruv with an argument" [list [catch {abort_pruv now} m] $m] {1 {wrong # args: usage: "abort_pruv}}
CheckEq "abort_computation with an argument" [list [catch {abort_computation x} m] $m] {1 {wrong # args: must be "abort_computation"}}
AnswerWhenAsked no
quit_pruv
CheckEq "quit question" $test(questions) {{Really Quit ?}}
Check "no: the command process stays" [Alive $child]
ClearLog
SendCommand reachable_states
WaitUntil "still answering" {[Logged EndOfReachableStates]}
Finish

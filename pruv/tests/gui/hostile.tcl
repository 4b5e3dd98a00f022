# Names that are Tcl code arrive as text: shown in the lists and the results,
# never run.
source [file join [file dirname [info script]] driver.tcl]

LoadAgain hostile.blif
set inputs [list {[exit]} {$env(HOME)} {a;destroy}]
set outputs [list {o[destroy.]} "b\}"]
CheckEq "inputs shown as they are" [.signals.in.list get 0 end] $inputs
CheckEq "outputs shown as they are" [.signals.out.list get 0 end] $outputs
CheckEq "signal names kept" $pruv(inputs) $inputs

ClearLog
SelectSignals output $outputs 1
SelectSignals input {$env(HOME)} 1
CheckOutputs
WaitUntil "check_outputs" {[Logged EndOfCheckOutput]}
CheckEq "lists sent" [lrange [lsearch -inline -index 0 $test(log) SetCheckOutputList] 1 end] [list {} [join $outputs " "]]
set results [split [string trim [.checkoutput.list get 1.0 end]] \n]
CheckEq "verdicts" [lmap r $results {lindex [split $r :] 0}] $outputs
CheckEq "first verdict" [lindex $results 0] "o\[destroy.\]: POSSIBLY EMITTED   (scenario in o\[destroy.\].kelv)"
CheckMatch "second verdict" {b\}: POSSIBLY EMITTED   (scenario in *)} [lindex $results 1]
Check "window still there" [winfo exists .checkoutput]

# File names given by the user come back as text too.
set file {h [destroy .] $x.blif}
file copy hostile.blif $file
ClearLog
SendCommand [list read_blif $file]
WaitUntil "load of the odd file name" {[Logged LoadBlif]}
CheckEq "file name shown" [.file.name cget -text] "File: $file"
ClearLog
SendCommand [list read_blif {no [destroy .].blif}]
WaitUntil "missing file reported" {[Logged Error]}
CheckEq "error line" [lindex $test(log) 0] [list Error {Can not open no [destroy .].blif}]
CheckMatch "error shown" "*Error: Can not open no \\\[destroy .\\\].blif\n*" [ConsoleText]
Finish

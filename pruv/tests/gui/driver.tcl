# Helpers of the GUI scenarios, sourced into pruv's GUI process: waiting for
# lines of the command process, checks written to the report file, the log of
# the GUI procedures called, answers to the yes/no question.

set test(report) [open $env(PRUV_GUI_REPORT) w]
set test(log) {}
set test(failed) 0

proc Report {text} {
    global test
    puts $test(report) $text
    flush $test(report)
}

proc Check {name ok {detail ""}} {
    global test
    if {$ok} {
        Report "ok $name"
    } else {
        set test(failed) 1
        Report "FAIL $name $detail"
    }
}

proc CheckEq {name got want} {
    Check $name [expr {$got eq $want}] "got <$got> want <$want>"
}

# Lists compared element by element, whatever their layout.
proc CheckList {name got want} { CheckEq $name [list {*}$got] [list {*}$want] }

proc CheckMatch {name pattern text} {
    Check $name [string match $pattern $text] "<$text> does not match <$pattern>"
}

# A scenario error is a failure of the test, never a Tk dialog.
proc bgerror {message} {
    Report "FAIL error: $message $::errorInfo"
    exit 3
}

proc Pause {ms} {
    set ::test(pause) 0
    after $ms {set ::test(pause) 1}
    vwait ::test(pause)
}

# Runs the event loop until script is true; a failure after ms milliseconds.
proc WaitUntil {name script {ms 60000}} {
    set end [expr {[clock milliseconds] + $ms}]
    while {![uplevel #0 [list expr $script]]} {
        if {[clock milliseconds] > $end} {
            Check "wait: $name" 0 "timed out after $ms ms"
            return 0
        }
        Pause 20
    }
    return 1
}

# The GUI procedures that the command process calls, logged with their words.
proc LogCall {command op} { lappend ::test(log) $command }
foreach p {Message DestroyMessage RefreshFileSelection ClearAndResetAll ClearAndResetSignalLists
           EnableSignalLists AddSignalInList DisableSignalLists LoadBlif Error EnableButtons
           DisableButtons DisplayWhatMessage DisplayReachableStates DisableResultButtons
           DisplayStateSizes EndOfReachableStates DisplayCheckOutput ResetCheckOutputList
           SetCheckOutputList SetAndDisplay EndOfCheckOutput DisplayReduce ShowTextualScale
           SetTextualScaleSlider ShowScale SetScaleSlider DestroyScale DisplayEquivalenceSizes
           EndOfReduction SetAdvancedCheckResult EndOfAdvancedCheck SetStats RefreshFsmStats
           EnableSignalSelection DismissResultPanel CommandProcessEnded} {
    trace add execution $p enter LogCall
}
proc ClearLog {} { set ::test(log) {} }
proc Logged {word} { expr {[lsearch -exact -index 0 $::test(log) $word] >= 0} }
# The calls logged, their first words only.
proc LoggedNames {} { lmap c $::test(log) {lindex $c 0} }

# Presses a button of the yes/no question as soon as it is asked.
proc AnswerWhenAsked {button} {
    if {[winfo exists .question.$button]} {
        lappend ::test(questions) [.question.text cget -text]
        .question.$button invoke
    } else {
        after 20 [list AnswerWhenAsked $button]
    }
}

proc ConsoleText {} { .console.text get 1.0 end }

# CPU time of a process in clock ticks (user and system).
proc CpuTicks {pid} {
    set f [open /proc/$pid/stat]
    set stat [read $f]
    close $f
    set fields [split [string range $stat [expr {[string last ")" $stat] + 2}] end]]
    expr {[lindex $fields 11] + [lindex $fields 12]}
}

# The process ids whose parent is pid.
proc ChildrenOf {pid} {
    set children {}
    foreach stat [glob -nocomplain /proc/\[0-9\]*/stat] {
        if {[catch {set f [open $stat]; set text [read $f]; close $f}]} continue
        set fields [split [string range $text [expr {[string last ")" $text] + 2}] end]]
        if {[lindex $fields 1] == $pid} { lappend children [file tail [file dirname $stat]] }
    }
    return $children
}
proc Alive {pid} { file exists /proc/$pid }

# Selects the signals named in a list and gives them a mode.
proc SelectSignals {kind names mode} {
    global pruv
    set box [expr {$kind eq "input" ? ".signals.in.list" : ".signals.out.list"}]
    $box selection clear 0 end
    foreach name $names { $box selection set [lsearch -exact $pruv(${kind}s) $name] }
    SetSignalMode $kind $mode
}

# Reports the end and quits through the question, answered yes.
proc Finish {} {
    Report "done"
    close $::test(report)
    AnswerWhenAsked yes
    quit_pruv
}

WaitUntil "window shown" {[winfo viewable .]}

# Waits for the command-line circuit to be loaded, then reads it again with the
# log on, so that the loading lines are seen whatever came first.
proc LoadAgain {file} {
    WaitUntil "first load" {[string match "File: *" [.file.name cget -text]]}
    ClearLog
    SendCommand [list read_blif $file]
    WaitUntil "load of $file" {[Logged LoadBlif]}
}

# pruv-src.tcl: the window of pruv's GUI process.
#
# The GUI process evaluates this script under Tk. The command process answers
# with Tcl lines that call the procedures below (one line a call); the buttons
# and menus send it command lines through SendCommand, on the standard output
# of this process, which is the command process's input. So nothing else may be
# written on stdout here. Whatever the command process prints arrives through
# PutsToConsole.
#
# When the environment variable PRUV_GUI_TEST names a file, it is sourced once
# the window is up (tests drive the window from there).

package require Tk

# ------------------------------------------------------------------ state
# Widget path parts that the command process's lines name.
array set symbolicName {
    Dismiss .dismiss
    AdvancedCheckButton .buttons.advanced
    WhatMsg .what
}
set blifName(CurrentResultPanel) ""
set blifName(File) ""
set blifName(Relation) ""
if {![info exists blifName(UnderDevelopment)]} { set blifName(UnderDevelopment) 0 }

# pruv(inputs), pruv(outputs): the signal names in list order.
# inputMode($name): free, hide, 0 or 1; outputMode($name): see, hide, 0 or 1.
array set pruv {
    inputs {} outputs {} ended 0 states "" classes "" answer "" predicate can action idle
    status "No file loaded" scaleValue 0 scaleText "" file "" fc2File ""
}
array set stats {inputs - outputs - latches - literals - states -}

# --------------------------------------------------------- the pipe helpers
# Sends one command line to the command process.
proc SendCommand {text} {
    .console.text insert end "% $text\n" command
    .console.text see end
    puts stdout $text
    flush stdout
}

# Output of the command process, shown as it comes.
proc PutsToConsole {text} {
    .console.text insert end $text
    .console.text see end
}

# Asks a yes/no question; "0" means yes.
proc YesNoQuestion {text} {
    global pruv
    set w .question
    catch {destroy $w}
    toplevel $w
    wm title $w "PRUV question"
    wm transient $w .
    label $w.text -text $text -padx 20 -pady 10
    frame $w.buttons
    button $w.yes -text Yes -width 8 -command {set pruv(answer) 0}
    button $w.no -text No -width 8 -command {set pruv(answer) 1}
    pack $w.text -side top
    pack $w.buttons -side top -pady 6
    pack $w.yes $w.no -in $w.buttons -side left -padx 10
    wm protocol $w WM_DELETE_WINDOW {set pruv(answer) 1}
    set pruv(answer) ""
    catch {grab $w}
    vwait pruv(answer)
    catch {grab release $w}
    destroy $w
    return $pruv(answer)
}

# The command process has ended (its pipes reached end of file): only quitting
# is left.
proc CommandProcessEnded {} {
    global pruv
    set pruv(ended) 1
    set pruv(status) "The command process has ended: only Quit is left"
    PutsToConsole "*** The command process has ended.\n"
    foreach b [winfo children .buttons] {
        if {$b ne ".buttons.quit"} { $b configure -state disabled }
    }
    foreach m {.menubar.commands .menubar.file} {
        set last [$m index end]
        for {set i 0} {$i <= $last} {incr i} {
            if {[$m type $i] eq "command" && [$m entrycget $i -label] ne "Quit"} {
                $m entryconfigure $i -state disabled
            }
        }
    }
}

# ------------------------------------------------------- signal selection
proc SignalLabel {kind name mode} {
    switch -- $kind,$mode {
        input,hide - output,hide { return "$name   (hidden)" }
        input,0 { return "$name   (= 0)" }
        input,1 { return "$name   (= 1)" }
        output,0 { return "$name   (always emitted?)" }
        output,1 { return "$name   (ever emitted?)" }
    }
    return $name
}

proc RedrawSignals {} {
    global pruv inputMode outputMode
    foreach {kind box} {input .signals.in.list output .signals.out.list} {
        set keep [$box curselection]
        set state [$box cget -state]
        $box configure -state normal
        $box delete 0 end
        foreach name $pruv(${kind}s) {
            if {$kind eq "input"} { set m $inputMode($name) } else { set m $outputMode($name) }
            $box insert end [SignalLabel $kind $name $m]
        }
        foreach i $keep { $box selection set $i }
        $box configure -state $state
    }
}

# Gives the selected signals of one list the chosen mode.
proc SetSignalMode {kind mode} {
    global pruv inputMode outputMode
    set box [expr {$kind eq "input" ? ".signals.in.list" : ".signals.out.list"}]
    foreach i [$box curselection] {
        set name [lindex $pruv(${kind}s) $i]
        if {$kind eq "input"} { set inputMode($name) $mode } else { set outputMode($name) $mode }
    }
    RedrawSignals
}

# The six list arguments of check_outputs, fsm_minimize and fsm_prop.
proc SixLists {} {
    global pruv inputMode outputMode
    set l {{} {} {} {} {} {}}
    foreach name $pruv(inputs) {
        switch -- $inputMode($name) {
            hide { lset l 0 [concat [lindex $l 0] [list $name]] }
            0 { lset l 1 [concat [lindex $l 1] [list $name]] }
            1 { lset l 2 [concat [lindex $l 2] [list $name]] }
        }
    }
    foreach name $pruv(outputs) {
        switch -- $outputMode($name) {
            hide { lset l 3 [concat [lindex $l 3] [list $name]] }
            0 { lset l 4 [concat [lindex $l 4] [list $name]] }
            1 { lset l 5 [concat [lindex $l 5] [list $name]] }
        }
    }
    set words {}
    foreach names $l { lappend words [join $names " "] }
    return $words
}

# --------------------------------------------------------------- commands
proc ReadFile {} {
    set file [tk_getOpenFile -title "Read a circuit" \
                  -filetypes {{"Circuits" {.blif .bddf}} {"All files" *}}]
    if {$file ne ""} { SendCommand [list read_blif $file] }
}

proc SaveFsm {} {
    set file [tk_getSaveFile -title "Save the FSM" -defaultextension .bddf \
                  -filetypes {{"bddf" .bddf}}]
    if {$file ne ""} { SendCommand [list save_fsm $file bddf] }
}

proc CheckOutputs {} { SendCommand [list check_outputs {*}[SixLists]] }

proc Minimize {} {
    global pruv
    set file $pruv(fc2File)
    if {$file eq ""} { set file [file rootname [file tail $pruv(file)]].fc2 }
    SendCommand [list fsm_minimize {*}[SixLists] $file]
}

proc Property {} {
    global pruv
    SendCommand [list fsm_prop $pruv(predicate) $pruv(action) {*}[SixLists]]
}

proc ShowInfo { } { PutsToConsole "[get_info]\n" }

# ------------------------------------------------------------ result panels
proc ShowPanel {panel} {
    global blifName
    foreach p {.reachable_states .checkoutput .reduce .property .stats} {
        if {$p ne $panel} { pack forget $p }
    }
    pack $panel -in .results -side top -fill x
    set blifName(CurrentResultPanel) $panel
}

proc DismissResultPanel {panel} {
    global blifName
    if {$panel eq ""} return
    pack forget $panel
    if {$blifName(CurrentResultPanel) eq $panel} { set blifName(CurrentResultPanel) "" }
}

# ------------------------------------------------ lines of the command process
proc Message {text progress button} {
    .message.text configure -text $text
    .message.button configure -text [lindex $button 0] -command [lindex $button 1]
    pack .message -in .results -side top -fill x
}
proc DestroyMessage {} { pack forget .message }
proc RefreshFileSelection {} {
    global pruv
    set pruv(status) "The file could not be read"
}
proc ClearAndResetAll {} {
    global pruv blifName
    foreach p {.reachable_states .checkoutput .reduce .property .stats} { pack forget $p }
    set blifName(CurrentResultPanel) ""
    set pruv(states) ""
    set pruv(classes) ""
    .checkoutput.list delete 1.0 end
    HideScale
}
proc ClearAndResetSignalLists {} {
    global pruv inputMode outputMode
    set pruv(inputs) {}
    set pruv(outputs) {}
    array unset inputMode
    array unset outputMode
    RedrawSignals
}
proc SignalListsState {state} {
    .signals.in.list configure -state $state
    .signals.out.list configure -state $state
}
proc EnableSignalLists {} { SignalListsState normal }
proc AddSignalInList {kind name} {
    global pruv inputMode outputMode
    lappend pruv(${kind}s) $name
    if {$kind eq "input"} { set inputMode($name) free } else { set outputMode($name) see }
    set box [expr {$kind eq "input" ? ".signals.in.list" : ".signals.out.list"}]
    $box insert end $name
}
proc DisableSignalLists {} { RedrawSignals }
proc LoadBlif {file {relation ""}} {
    global pruv blifName
    set pruv(file) $file
    set blifName(File) $file
    set blifName(Relation) $relation
    set text "File: $file"
    if {$relation ne ""} { append text "   relations: $relation" }
    .file.name configure -text $text
    set pruv(status) "Circuit loaded"
    ButtonsState normal
}
proc Error {text} {
    global pruv
    set pruv(status) "Error: $text"
    .console.text insert end "Error: $text\n" error
    .console.text see end
}
proc CommandButtons {} {
    return {.buttons.read .buttons.reach .buttons.check .buttons.reduce .buttons.advanced .buttons.stats}
}
proc ButtonsState {state} {
    global pruv
    if {$pruv(ended)} return
    foreach b [CommandButtons] { $b configure -state $state }
}
proc EnableButtons {} { ButtonsState normal }
proc DisableButtons {} { ButtonsState disabled }
proc DisplayWhatMessage {text} {
    global pruv
    set pruv(status) $text
}
proc DisplayReachableStates {} {
    .reachable_states.count configure -text "Reachable states: ..."
    ShowPanel .reachable_states
}
proc DisableResultButtons {panel} { $panel.dismiss configure -state disabled }
proc DisplayStateSizes {count} {
    global pruv
    set pruv(states) $count
    foreach p {.reachable_states .checkoutput .reduce .property} {
        $p.count configure -text "Reachable states: $count"
    }
}
proc EndOfReachableStates {} {
    global pruv
    .reachable_states.dismiss configure -state normal
    set pruv(status) "Reachable states computed"
}
proc DisplayCheckOutput {} {
    .checkoutput.what configure -text "Checking outputs..."
    ShowPanel .checkoutput
}
proc ResetCheckOutputList {} { .checkoutput.list delete 1.0 end }
proc SetCheckOutputList {absent present} {
    .checkoutput.asked configure -text "Always emitted?  $absent\nEver emitted?  $present"
}
proc SetAndDisplay {name verdict {scenario none}} {
    set line "$name: $verdict"
    if {$scenario ne "none"} { append line "   (scenario in $scenario)" }
    .checkoutput.list insert end "$line\n"
}
proc EndOfCheckOutput {} {
    global pruv
    .checkoutput.what configure -text "Check done"
    .checkoutput.dismiss configure -state normal
    set pruv(status) "Output check done"
}
proc DisplayReduce {} {
    .reduce.classes configure -text "Equivalence classes: ..."
    ShowPanel .reduce
}
# The progress row, with the slider or with a line of text.
proc ShowProgress {text shown hidden} {
    .progress.label configure -text $text
    pack forget .progress.$hidden
    pack .progress.$shown -side left -fill x -expand 1
    pack .progress -before .console -side top -fill x
}
proc ShowTextualScale {text} {
    global pruv
    set pruv(scaleText) ""
    ShowProgress $text text scale
}
proc SetTextualScaleSlider {text} {
    global pruv
    set pruv(scaleText) $text
}
proc ShowScale {text} {
    global pruv
    set pruv(scaleValue) 0
    ShowProgress $text scale text
}
proc SetScaleSlider {n} {
    global pruv
    set pruv(scaleValue) $n
}
proc HideScale {} { pack forget .progress }
proc DestroyScale {} { HideScale }
proc DisplayEquivalenceSizes {count} {
    global pruv
    set pruv(classes) $count
    .reduce.classes configure -text "Equivalence classes: $count"
}
proc EndOfReduction {l1 l2 l3 l4 l5 l6} {
    global pruv
    .reduce.lists configure -text "Hidden inputs: $l1   hidden outputs: $l4"
    .reduce.dismiss configure -state normal
    set pruv(status) "Minimisation done"
}
proc SetAdvancedCheckResult {kind answer l1 l2 l3 l4 l5 l6} {
    .property.result configure -text "$kind: $answer"
    ShowPanel .property
}
proc EndOfAdvancedCheck {} {
    global pruv
    .property.dismiss configure -state normal
    .buttons.advanced configure -state normal
    ButtonsState normal
    set pruv(status) "Property check done"
}
proc SetStats {what count} {
    global stats
    set stats($what) $count
}
proc RefreshFsmStats {} {
    global stats
    foreach what {inputs outputs latches literals states} {
        .stats.$what configure -text "$what: $stats($what)"
    }
    ShowPanel .stats
}
proc EnableSignalSelection {} { SignalListsState normal }

# ------------------------------------------------------------------ window
wm title . PRUV
option add *Listbox.exportSelection 0

menu .menubar
menu .menubar.file -tearoff 0
.menubar.file add command -label "Read circuit..." -command ReadFile
.menubar.file add command -label "Save FSM..." -command SaveFsm
.menubar.file add separator
.menubar.file add command -label "Quit" -command quit_pruv
menu .menubar.commands -tearoff 0
.menubar.commands add command -label "Reachable states" -command {SendCommand reachable_states}
.menubar.commands add command -label "Check outputs" -command CheckOutputs
.menubar.commands add command -label "Minimize" -command Minimize
.menubar.commands add command -label "Property" -command Property
.menubar.commands add command -label "Statistics" -command {SendCommand get_fsm_stats}
.menubar.commands add command -label "Abort computation" -command abort_computation
menu .menubar.help -tearoff 0
.menubar.help add command -label "Commands" -command {SendCommand help}
.menubar.help add command -label "About pruv" -command ShowInfo
.menubar add cascade -label File -menu .menubar.file
.menubar add cascade -label Commands -menu .menubar.commands
.menubar add cascade -label Help -menu .menubar.help
. configure -menu .menubar

frame .file
label .file.name -text "File: none" -anchor w
label .file.status -textvariable pruv(status) -anchor w -fg navy
pack .file.name .file.status -side top -fill x
pack .file -side top -fill x -padx 6 -pady 4

frame .buttons
button .buttons.read -text "Read..." -command ReadFile
button .buttons.reach -text "Reachable states" -command {SendCommand reachable_states}
button .buttons.check -text "Check outputs" -command CheckOutputs
button .buttons.reduce -text "Minimize" -command Minimize
button .buttons.advanced -text "Property" -command Property
button .buttons.stats -text "Statistics" -command {SendCommand get_fsm_stats}
button .buttons.abort -text "Abort" -command abort_computation
button .buttons.quit -text "Quit" -command quit_pruv
pack {*}[winfo children .buttons] -side left -padx 2
pack .buttons -side top -fill x -padx 6

frame .options
label .options.pl -text "Property:"
radiobutton .options.can -text can -variable pruv(predicate) -value can
radiobutton .options.must -text must -variable pruv(predicate) -value must
radiobutton .options.idle -text "idle forever" -variable pruv(action) -value idle
radiobutton .options.exit -text terminate -variable pruv(action) -value exit
label .options.fl -text "   fc2 file:"
entry .options.fc2 -textvariable pruv(fc2File) -width 20
pack {*}[winfo children .options] -side left
pack .options -side top -fill x -padx 6

frame .signals
foreach {kind title modes} {
    in Inputs {free free hide hide 0 "= 0" 1 "= 1"}
    out Outputs {see see hide hide 0 "always?" 1 "emitted?"}
} {
    set f .signals.$kind
    frame $f
    label $f.title -text $title
    listbox $f.list -height 8 -width 30 -selectmode extended -yscrollcommand [list $f.sb set]
    scrollbar $f.sb -command [list $f.list yview]
    frame $f.modes
    set signalKind [expr {$kind eq "in" ? "input" : "output"}]
    foreach {mode text} $modes {
        button $f.modes.m$mode -text $text -command [list SetSignalMode $signalKind $mode]
        pack $f.modes.m$mode -side left
    }
    pack $f.title -side top -anchor w
    pack $f.modes -side bottom -fill x
    pack $f.sb -side right -fill y
    pack $f.list -side left -fill both -expand 1
    pack $f -side left -fill both -expand 1 -padx 4
}
pack .signals -side top -fill x -padx 6 -pady 4

frame .progress
label .progress.label -width 34 -anchor w
scale .progress.scale -orient horizontal -from 0 -to 100 -variable pruv(scaleValue) -showvalue 1
label .progress.text -textvariable pruv(scaleText) -anchor w
pack .progress.label -side left

frame .results
pack .results -side top -fill x -padx 6

frame .message -relief groove -borderwidth 2
label .message.text
button .message.button
pack .message.text -side left -padx 6
pack .message.button -side right

frame .reachable_states -relief groove -borderwidth 2
label .reachable_states.count -anchor w
button .reachable_states.dismiss -text Dismiss -command {DismissResultPanel .reachable_states}
pack .reachable_states.count -side left -padx 6
pack .reachable_states.dismiss -side right

frame .checkoutput -relief groove -borderwidth 2
label .checkoutput$symbolicName(WhatMsg) -anchor w
label .checkoutput.count -anchor w
label .checkoutput.asked -anchor w -justify left
text .checkoutput.list -height 5 -width 70
button .checkoutput$symbolicName(Dismiss) -text Dismiss -command {DismissResultPanel .checkoutput}
pack .checkoutput$symbolicName(WhatMsg) .checkoutput.count .checkoutput.asked -side top -fill x -padx 6
pack .checkoutput.list -side top -fill x -padx 6
pack .checkoutput$symbolicName(Dismiss) -side top -anchor e

frame .reduce -relief groove -borderwidth 2
label .reduce.count -anchor w
label .reduce.classes -anchor w
label .reduce.lists -anchor w
button .reduce.dismiss -text Dismiss -command {DismissResultPanel .reduce}
pack .reduce.count .reduce.classes .reduce.lists -side top -fill x -padx 6
pack .reduce.dismiss -side top -anchor e

frame .property -relief groove -borderwidth 2
label .property.count -anchor w
label .property.result -anchor w
button .property.dismiss -text Dismiss -command {DismissResultPanel .property}
pack .property.count .property.result -side top -fill x -padx 6
pack .property.dismiss -side top -anchor e

frame .stats -relief groove -borderwidth 2
foreach what {inputs outputs latches literals states} {
    label .stats.$what -anchor w
    pack .stats.$what -side top -fill x -padx 6
}
button .stats.dismiss -text Dismiss -command {DismissResultPanel .stats}
pack .stats.dismiss -side top -anchor e

frame .console
text .console.text -height 14 -width 90 -yscrollcommand {.console.sb set}
scrollbar .console.sb -command {.console.text yview}
.console.text tag configure command -foreground darkgreen
.console.text tag configure error -foreground red
pack .console.sb -side right -fill y
pack .console.text -side left -fill both -expand 1
pack .console -side top -fill both -expand 1 -padx 6 -pady 4

wm protocol . WM_DELETE_WINDOW quit_pruv

if {[info exists env(PRUV_GUI_TEST)] && $env(PRUV_GUI_TEST) ne ""} {
    # From a timer, once the window is mapped (Tk maps it from an idle handler).
    after idle [list after 0 [list uplevel #0 [list source $env(PRUV_GUI_TEST)]]]
}

# Evaluates each line from the command process as the GUI does (at the global
# level) with every GUI procedure and widget a recorder: it prints the words it
# received, so a line that substitutes anything shows it or fails.
array set symbolicName {Dismiss .dismiss AdvancedCheckButton .advanced WhatMsg .what}
array set blifName {CurrentResultPanel .panel}
proc unknown {args} { set out ""; foreach w $args { append out " <$w>" }; puts [string trimleft $out] }
while {[gets stdin line] >= 0} {
  if {[regexp {^\*\*\*|^Reachable state|^End of RSS|^CPU Time} $line]} continue
  if {[catch {uplevel #0 $line} message]} { puts "FAILED: $line: $message" }
}
puts "all lines evaluated"

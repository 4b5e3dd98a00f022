#!/usr/bin/env bash
# Option loop over the version record: line counts, first lines, first option wins.
set -u
probe=$1 noticed=$2
fail=0
check() {  # description, expected status, expected line count, expected first line, command...
  local what=$1 want_status=$2 want_lines=$3 want_first=$4; shift 4
  local err status
  err=$("$@" 2>&1 >/dev/null); status=$?
  local lines first
  lines=$(printf '%s\n' "$err" | wc -l)
  first=$(printf '%s\n' "$err" | head -1)
  if [ "$status" != "$want_status" ] || [ "$lines" != "$want_lines" ] || [ "$first" != "$want_first" ]; then
    echo "FAIL $what: status $status lines $lines first '$first'"; fail=1
  fi
}
check "version"              0 1 "--- probe: campus version v6_01"  "$probe" -version
check "info"                 0 9 "--- probe:  version v6_01"        "$probe" -info
check "info without format"  0 8 "--- probe:  version v6_01"        "$probe" -noformat -info
check "never set"            0 8 "--- XXX:  version v6_01"          "$probe" -noset -info
check "version before info"  0 1 "--- probe: campus version v6_01"  "$probe" x -version -info
check "info before version"  0 9 "--- probe:  version v6_01"        "$probe" -info -version
check "notice after version" 0 2 "--- probe: campus version v6_01"  "$noticed" -version
check "notice in info"       0 10 "--- probe:  version v6_01"       "$noticed" -info
second=$("$noticed" -version 2>&1 | sed -n 2p)
[ "$second" = "(c) probe notice" ] || { echo "FAIL notice line: '$second'"; fail=1; }
exit $fail

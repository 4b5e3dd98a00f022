#!/usr/bin/env bash
# Runs a libFuzzer target for a while in sessions of a bounded number of inputs that
# share one corpus. The readers keep what they read until the program ends (by design),
# so one long session would grow until libFuzzer reports an out-of-memory that no
# single input causes; a fresh process per session keeps the memory of one session.
# Stops at the first finding (crash, leak of a single input, timeout, out-of-memory).
#   fuzz_sessions.sh <fuzz binary> <corpus dir> <seconds> <artefact dir> [libFuzzer options...]
# FUZZ_SESSION_RUNS: inputs per session (default 20000).
set -uo pipefail
binary=$1 corpus=$2 seconds=$3 artefacts=$4
shift 4
runs=${FUZZ_SESSION_RUNS:-20000}
mkdir -p "$artefacts"
log=$artefacts/fuzz.log
: >"$log"
end=$((SECONDS + seconds))
status=0 sessions=0
while [ $SECONDS -lt $end ]; do
  left=$((end - SECONDS))
  sessions=$((sessions + 1))
  "$binary" -runs="$runs" -max_total_time="$left" -artifact_prefix="$artefacts/" "$@" "$corpus" 2>>"$log" || {
    status=$?
    break
  }
done
echo "$sessions session(s), log in $log"
grep -E "^#[0-9]+.*(DONE|pulse|NEW|REDUCE)" "$log" | tail -1
if [ $status -eq 0 ]; then
  echo "no crash, no leak, no timeout, no out-of-memory"
else
  grep -E "^SUMMARY|ERROR:" "$log" | tail -2
  ls "$artefacts"/crash-* "$artefacts"/oom-* "$artefacts"/timeout-* "$artefacts"/leak-* 2>/dev/null
fi
exit $status

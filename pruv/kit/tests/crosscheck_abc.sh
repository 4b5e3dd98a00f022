#!/usr/bin/env bash
# Runs berkeley-abc's own reachability on a few ISCAS'89 circuits and compares
# its state count and frame count with pruvreach's states and steps.
set -u
reach=$1 bench=$2
shift 2
command -v berkeley-abc >/dev/null || { echo "berkeley-abc is not installed"; exit 1; }
failed=0
for circuit in "$@"; do
  blif=$bench/$circuit.blif
  abc=$(cd "${TMPDIR:-/tmp}" && berkeley-abc -c "read_blif $blif; strash; reach -y -v -B 1000000000 -F 100000000" 2>&1)
  abc_states=$(sed -n 's/^Reachable states = \([0-9]*\)\..*/\1/p' <<<"$abc" | tail -1)
  abc_frames=$(sed -n 's/^Reachability analysis completed after \([0-9]*\) frames.*/\1/p' <<<"$abc")
  out=$("$reach" "$blif") || { echo "$circuit: pruvreach failed"; failed=1; continue; }
  states=$(sed -n 's/^states //p' <<<"$out")
  steps=$(sed -n 's/^steps //p' <<<"$out")
  if [ -z "$abc_states" ] || [ "$states" != "$abc_states" ] || [ "$steps" != "$abc_frames" ]; then
    echo "$circuit: pruvreach $states states $steps steps, berkeley-abc '$abc_states' states '$abc_frames' frames"
    failed=1
  else
    echo "$circuit: $states states, $steps steps, as berkeley-abc"
  fi
done
exit $failed

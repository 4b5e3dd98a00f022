#!/usr/bin/env bash
# Random sequential circuits (fixed seeds) whose reachability pruvreach computes
# with the variables sifted between steps from the first step on; the state
# count and the number of steps must equal berkeley-abc's own reachability, and
# the kit must have reordered during the run. A failing circuit stays in the
# working directory under its seed.
#   reorder_abc.sh path/to/pruvreach [seeds...]
set -u
reach=$1
shift
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3 4 5 6)
command -v berkeley-abc >/dev/null || { echo "berkeley-abc is not installed"; exit 1; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
failed=0
for seed in "${seeds[@]}"; do
  blif=reorder_seed$seed.blif
  python3 "$here/random_circuit.py" "$seed" >"$blif" || { echo "seed $seed: generator failed"; exit 1; }
  abc=$(berkeley-abc -c "read_blif $blif; strash; reach -y -v -B 1000000000 -F 100000000" 2>&1)
  abc_states=$(sed -n 's/^Reachable states = \([0-9]*\)\..*/\1/p' <<<"$abc" | tail -1)
  abc_frames=$(sed -n 's/^Reachability analysis completed after \([0-9]*\) frames.*/\1/p' <<<"$abc")
  out=$("$reach" -t 16 -r -R 1 "$blif" 2>reorder_seed$seed.err) || { echo "seed $seed: pruvreach failed"; failed=1; continue; }
  states=$(sed -n 's/^states //p' <<<"$out")
  steps=$(sed -n 's/^steps //p' <<<"$out")
  reorders=$(grep -c '^kit: variables reordered' reorder_seed$seed.err)
  if [ -z "$abc_states" ] || [ "$states" != "$abc_states" ] || [ "$steps" != "$abc_frames" ] || [ "$reorders" -lt 1 ]; then
    echo "seed $seed ($blif): pruvreach $states states $steps steps after $reorders reorderings," \
      "berkeley-abc '$abc_states' states '$abc_frames' frames"
    failed=1
  else
    echo "seed $seed: $states states, $steps steps, $reorders reorderings, as berkeley-abc"
    rm -f "$blif" reorder_seed$seed.err
  fi
done
exit $failed

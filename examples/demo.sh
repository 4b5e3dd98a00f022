#!/usr/bin/env bash
# The main job on the shipped examples: every built program answers -info.
set -uo pipefail
bin=$1
for prog in bexil tolva hadel mirra pruv juvra; do
  if [ -x "$bin/$prog" ]; then
    echo "== $prog -info"
    "$bin/$prog" -info
  fi
done

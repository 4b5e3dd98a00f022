#!/usr/bin/env bash
# Builds the dc reader's fuzz target with clang (libFuzzer, ASan, UBSan) in its own
# build directory and runs it for a while on a corpus seeded with the golden inputs.
#   hadel/tests/fuzz/run_fuzz.sh [seconds, default 60]   (QUORIN_BUILD: the build directory)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
seconds=${1:-60}
dir=${QUORIN_BUILD:-$top/build-dcreader_fuzz}

CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUORIN_SANITIZE=ON -DQUORIN_FUZZ=ON -DBUILD_TESTING=OFF \
  -DQUORIN_FOLDERS="hubkit6;bitvector;hadel" >/dev/null
cmake --build "$dir" --target dcreader_fuzz

work=$dir/dcreader_fuzz_run
mkdir -p "$work/corpus"
cp "$top"/hadel/tests/golden/*/input/*.dc "$work/corpus/"
# The reader keeps every model and symbol table until the program ends, by design,
# so the target is restarted every 15000 inputs; the sessions share the corpus.
ASAN_OPTIONS=detect_leaks=0 FUZZ_SESSION_RUNS=15000 "$top/cmake/fuzz_sessions.sh" "$dir/bin/dcreader_fuzz" \
  "$work/corpus" "$seconds" "$work" -max_len=4096 -close_fd_mask=3 -dict="$here/dc.dict"

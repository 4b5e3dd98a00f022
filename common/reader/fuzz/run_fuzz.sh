#!/usr/bin/env bash
# Builds the oc5/ssc5 reader fuzzer with clang (ASan+UBSan) in its own build directory and
# runs it for a while, seeded with the golden inputs.   run_fuzz.sh [seconds, default 60]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
dir=${QUORIN_BUILD:-$top/build-ocreader-fuzz}
seconds=${1:-60}

CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUORIN_SANITIZE=ON -DQUORIN_FUZZ=ON -DQUORIN_FOLDERS="hubkit6;common" >/dev/null
cmake --build "$dir" --target ocreader_fuzz

corpus=$dir/ocreader_corpus
mkdir -p "$corpus"
find "$top/common/tests/golden" -path '*/input/*' -type f -size -64k -exec cp {} "$corpus/" \;
# Modules cut short by an error are left behind by design, so leak reports are noise;
# the sessions restart the target.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$top/cmake/fuzz_sessions.sh" "$dir/bin/ocreader_fuzz" "$corpus" "$seconds" "$dir" -max_len=4096 \
  -rss_limit_mb=4096 -detect_leaks=0 -close_fd_mask=3 -dict="$here/oc.dict"

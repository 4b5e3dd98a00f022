#!/usr/bin/env bash
# Builds one reader fuzzer with clang (ASan+UBSan) in its own build directory and runs it
# for a while, seeded with the inputs of a folder of golden cases.
#   fuzz_reader.sh <target> <golden folder> <dictionary> [seconds, default 60]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
target=$1 golden=$2 dict=$3 seconds=${4:-60}
dir=${QUORIN_BUILD:-$top/build-$target}

CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUORIN_SANITIZE=ON -DQUORIN_FUZZ=ON -DBUILD_TESTING=OFF -DQUORIN_FOLDERS="hubkit6;tessil" >/dev/null
cmake --build "$dir" --target "$target"

corpus=$dir/${target}_corpus
mkdir -p "$corpus"
find "$golden" -path '*/input/*' -type f -size -64k -exec cp {} "$corpus/" \;
# The modules live until exit by design (an input that fails half-way leaves its partial
# module behind), so leak reports would be noise; a small quarantine keeps the growth of a
# session down, and the sessions restart the target.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:quarantine_size_mb=32
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$top/cmake/fuzz_sessions.sh" "$dir/bin/$target" "$corpus" "$seconds" "$dir" -max_len=4096 \
  -rss_limit_mb=6144 -detect_leaks=0 -close_fd_mask=3 -dict="$dict"

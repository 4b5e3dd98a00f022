#!/usr/bin/env bash
# Builds the dc reader's fuzz target with clang-14 (libFuzzer, ASan, UBSan) and
# runs it for a while on a corpus seeded with the golden inputs.
#   hadel/tests/fuzz/run_fuzz.sh <build dir with the generated parser> [seconds]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-60}
work=$build/hadel/fuzz
mkdir -p "$work/corpus"
cp "$top"/hadel/tests/golden/*/input/*.dc "$work/corpus/"
src=("$top"/hadel/DC*.cpp "$top"/hadel/VORSAK/*.cpp "$build"/hadel/DCParser.cpp
     "$top"/hadel/tests/fuzz/DCReaderFuzz.cpp)
clang++-14 -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$top" -I"$build/hadel" -Wl,--wrap=exit "${src[@]}" -o "$work/dcreader_fuzz"
cd "$work"
# The reader keeps every model and symbol table until the program ends, by design,
# so the target is restarted every 15000 inputs; the sessions share the corpus.
end=$((SECONDS + seconds))
status=0
while [ $SECONDS -lt $end ]; do
  left=$((end - SECONDS))
  ASAN_OPTIONS=detect_leaks=0 ./dcreader_fuzz -runs=15000 -max_total_time="$left" -max_len=4096 \
    -close_fd_mask=3 -dict="$top/hadel/tests/fuzz/dc.dict" corpus 2>>fuzz.log || { status=$?; break; }
done
grep -E "^#[0-9]+.*(DONE|pulse)" fuzz.log | tail -1
ls crash-* oom-* timeout-* leak-* 2>/dev/null || echo "no crash, no oom, no timeout"
exit $status

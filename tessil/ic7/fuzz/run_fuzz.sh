#!/usr/bin/env bash
# Runs the ic7 reader fuzzer for a while (build in build-icreader_fuzz).   run_fuzz.sh [seconds]
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec "$here/../../reader/fuzz/fuzz_reader.sh" icreader_fuzz "$here/../tests/golden" \
  "$here/ic7.dict" "${1:-60}"

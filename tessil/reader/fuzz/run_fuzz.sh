#!/usr/bin/env bash
# Runs the sc reader fuzzer for a while (build in build-screader_fuzz).   run_fuzz.sh [seconds]
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec "$here/fuzz_reader.sh" screader_fuzz "$here/../tests/golden" "$here/sc.dict" "${1:-60}"

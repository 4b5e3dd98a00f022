#!/usr/bin/env bash
# Runs a table of hostile command lines against a program and checks that none of
# them crashes, hangs, trips a sanitizer, grows without bound or fails silently.
#   hostile_sweep.sh <bin dir> <table file> <fixture dir> <scratch dir>
# Table rows (blank lines and # comments skipped), fields separated by " | ":
#   <name> | <expect> | <bash command>
# expect: fail  non-zero status and a message on the standard error stream
#         ok    status 0
#         any   either, but no crash (used for cut inputs that may still be valid)
#         cut:<file>:<step>  the command is run once per prefix of <file> (every
#               <step> bytes), with @CUT standing for the cut copy; expect any
# Every command runs in a fresh copy of the fixture dir, which also holds the
# hostile files made below (empty, random.bin, nul.bin, long_line.txt, ...).
set -u
bindir=$(cd "$1" && pwd) table=$2 fixtures=$3 scratch=$4
export PATH="$bindir:$PATH"
# Models live until exit by design: leak reports are noise here.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
rss_limit_kb=${SWEEP_RSS_KB:-1500000}
time_limit=${SWEEP_SECONDS:-60}
failures=0 runs=0

[ -r "$table" ] && [ -d "$fixtures" ] || { echo "hostile_sweep: no table $table or no fixture folder $fixtures"; exit 1; }
rm -rf "$scratch" && mkdir -p "$scratch/hostile" || exit 1
h=$scratch/hostile
: >"$h/empty"
mkdir "$h/a_directory"
python3 - "$h" <<'EOF'
import random, sys
d = sys.argv[1]
r = random.Random(20001)
open(d + "/random.bin", "wb").write(bytes(r.randrange(256) for _ in range(65536)))
open(d + "/nul.bin", "wb").write(b"\0" * 4096)
open(d + "/long_line.txt", "wb").write(b"x" * (10 << 20))
open(d + "/long_ident.txt", "wb").write(b"a" * (1 << 20))
open(d + "/nested.txt", "wb").write(b"(" * 200000 + b"x" + b")" * 200000)
EOF

# check <label> <expect> <status> <stderr file> <rss file>
check() {
  local label=$1 expect=$2 status=$3 err=$4 rssf=$5 why=""
  local rss
  rss=$(tail -n 1 "$rssf" 2>/dev/null)
  if grep -qE 'AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:' "$err"; then
    why="sanitizer report"
  elif [ "$status" -eq 127 ]; then
    why="command not found"
  elif [ "$status" -eq 124 ]; then
    why="timed out after ${time_limit}s"
  elif [ "$status" -ge 128 ] && [ "$status" -ne 255 ]; then
    why="killed by a signal (status $status)"
  elif [[ "$rss" =~ ^[0-9]+$ ]] && [ "$rss" -gt "$rss_limit_kb" ]; then
    why="resident memory ${rss} KB over ${rss_limit_kb} KB"
  elif [ "$expect" = fail ] && [ "$status" -eq 0 ]; then
    why="status 0 where a failure was due"
  elif [ "$expect" = fail ] && ! [ -s "$err" ]; then
    why="failed without a message"
  elif [ "$expect" = ok ] && [ "$status" -ne 0 ]; then
    why="status $status where success was due"
  fi
  if [ -n "$why" ]; then
    echo "FAIL $label: $why"
    head -c 2000 "$err" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

# run_one <label> <expect> <command> [cut file]
run_one() {
  local label=$1 expect=$2 cmd=$3 work=$scratch/run
  rm -rf "$work" && mkdir -p "$work" && cp -r "$fixtures"/. "$work"/ 2>/dev/null
  cp -r "$h"/. "$work"/
  runs=$((runs + 1))
  (cd "$work" && /usr/bin/time -o "$scratch/rss" -f %M \
      timeout -k 2 "$time_limit" bash -c "$cmd" >"$scratch/out" 2>"$scratch/err" </dev/null)
  local status=$?
  check "$label" "$expect" "$status" "$scratch/err" "$scratch/rss"
}

while IFS= read -r line; do
  case "$line" in ''|'#'*) continue ;; esac
  name=${line%% | *}; rest=${line#* | }
  expect=${rest%% | *}; cmd=${rest#* | }
  case "$expect" in
    cut:*)
      IFS=: read -r _ file step <<<"$expect"
      size=$(stat -c %s "$fixtures/$file") || { echo "FAIL $name: no fixture $file"; failures=$((failures + 1)); continue; }
      for ((n = 0; n < size; n += step)); do
        head -c "$n" "$fixtures/$file" >"$h/cut.in"
        run_one "$name@$n" any "${cmd//@CUT/cut.in}"
      done ;;
    *) run_one "$name" "$expect" "$cmd" ;;
  esac
done <"$table"

echo "$runs runs, $failures failures"
[ "$runs" -gt 0 ] || { echo "hostile_sweep: the table $table holds no row"; exit 1; }
[ "$failures" -eq 0 ]

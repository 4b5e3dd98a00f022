#!/usr/bin/env bash
# Runs one golden case (see GoldenTest.cmake) and compares everything it produced.
set -u
bin=$1 case=$2 work=$3
scratch=$work/run
rm -rf "$work"; mkdir -p "$scratch"
if [ -d "$case/input" ]; then cp -a "$case/input/." "$scratch/"; fi
# One line per file, "<name><TAB><md5>", sorted for comm. The sum is read from
# standard input, so no name is ever escaped or split.
snapshot() {
  (cd "$scratch" && find . -type f -print0 |
    while IFS= read -r -d '' f; do
      printf '%s\t%s\n' "${f#./}" "$(md5sum < "$f" | cut -d' ' -f1)"
    done) | LC_ALL=C sort
}
snapshot > "$work/before"

stdin=/dev/null
[ -f "$case/stdin" ] && stdin=$case/stdin
(cd "$scratch" && PATH="$bin:$PATH" LC_ALL=C bash -o pipefail "$case/cmd") <"$stdin" >"$work/stdout" 2>"$work/stderr"
status=$?
snapshot > "$work/after"

fail=0
compare() {  # label, expected file (may be missing), actual file
  local want=$2
  [ -f "$want" ] || want=/dev/null
  if ! cmp -s "$want" "$3"; then
    echo "golden: $1 differs (expected vs actual):"
    diff -u "$want" "$3" | head -60
    fail=1
  fi
}
compare stdout "$case/expected/stdout" "$work/stdout"
compare stderr "$case/expected/stderr" "$work/stderr"
want_status=0
[ -f "$case/expected/status" ] && want_status=$(tr -d ' \n' < "$case/expected/status")
if [ "$status" != "$want_status" ]; then
  echo "golden: status $status, expected $want_status"; fail=1
fi

# Files created or changed by the run must all be expected, and match.
changed=$(LC_ALL=C comm -13 "$work/before" "$work/after" | sed 's/\t[0-9a-f]*$//')
expected_files=""
if [ -d "$case/expected/files" ]; then
  expected_files=$(cd "$case/expected/files" && find . -type f | sed 's/^\.\///' | sort)
fi
# One name a line: a name with blanks stays whole.
while IFS= read -r f; do
  [ -z "$f" ] && continue
  if ! grep -qxF -- "$f" <<<"$expected_files"; then
    echo "golden: unexpected file written: $f"; fail=1
  fi
done <<<"$changed"
while IFS= read -r f; do
  [ -z "$f" ] && continue
  if [ ! -f "$scratch/$f" ]; then
    echo "golden: expected file not written: $f"; fail=1
  else
    compare "file $f" "$case/expected/files/$f" "$scratch/$f"
  fi
done <<<"$expected_files"
if [ -f "$case/expected/modes" ]; then
  # "<name> <mode>": the mode is the last word, the name may hold blanks.
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    f=${line% *} mode=${line##* }
    got=$(stat -c %a -- "$scratch/$f" 2>/dev/null || echo missing)
    if [ "$got" != "$mode" ]; then echo "golden: mode of $f is $got, expected $mode"; fail=1; fi
  done < "$case/expected/modes"
fi
exit $fail

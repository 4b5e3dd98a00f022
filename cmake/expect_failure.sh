#!/usr/bin/env bash
# Self-test of a harness: runs it on a deliberately wrong result and passes only when
# the harness fails (status other than 0 and 77, the skip) with a message matching REGEX.
#   expect_failure.sh REGEX command...
set -u
regex=$1; shift
out=$("$@" 2>&1)
status=$?
printf '%s\n' "$out" | tail -40
if [ "$status" -eq 0 ] || [ "$status" -eq 77 ]; then
  echo "expect_failure: the harness ended with status $status on a wrong result"
  exit 1
fi
if ! grep -qE -- "$regex" <<<"$out"; then
  echo "expect_failure: the harness failed (status $status) but without a message matching: $regex"
  exit 1
fi
echo "expect_failure: the harness failed as it must (status $status)"

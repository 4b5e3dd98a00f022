#!/usr/bin/env bash
# A deliberately wrong pruvreach for the cross-checks' self-tests: it runs the real
# one (named by CROSSCHECK_REACH) and reports one state more than it found.
set -uo pipefail
"$CROSSCHECK_REACH" "$@" | awk '/^states / { print "states " $2 + 1; next } { print }'

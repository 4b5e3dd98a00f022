#!/usr/bin/env bash
# Generates Java for every module file named (oc5 with juvra, ssc5 with
# dravik, the latter with and without variable arrays, always with -default),
# then compiles every file with javac -Xlint:all -Werror against the run-time
# classes and runs each default application with java.
#   java_check.sh <bin dir> <runtime dir> <work dir> <module file>...
set -u
bin=$1 runtime=$2 work=$3
shift 3
rm -rf "$work"; mkdir -p "$work"
fail=0
n=0
for m in "$@"; do
  [ -f "$m" ] || { echo "FAIL: no module file $m"; fail=1; continue; }
  n=$((n + 1))
  base=$n.$(basename "$m")
  case "$m" in *.oc) variants="juvra" ;; *) variants="dravik dravik_flat" ;; esac
  for v in $variants; do
    dir=$work/$base.$v
    mkdir -p "$dir/classes"
    opts=""; prog=$v
    [ "$v" = dravik_flat ] && { prog=dravik; opts=-no_var_array; }
    if ! (cd "$dir" && "$bin/$prog" -default $opts "$m" 2>"$dir/stderr"); then
      echo "FAIL $base ($v): the generator failed: $(cat "$dir/stderr")"; fail=1; continue
    fi
    if ! javac -Xlint:all -Werror -d "$dir/classes" "$runtime"/*.java "$dir"/*.java >"$dir/javac.log" 2>&1; then
      echo "FAIL $base ($v): javac rejected the generated Java:"; head -40 "$dir/javac.log"; fail=1; continue
    fi
    ran=0
    for appli in "$dir"/*Appli.java; do
      appli=$(basename "$appli" .java)
      if ! java -cp "$dir/classes" "$appli" >"$dir/run.log" 2>&1; then
        echo "FAIL $base ($v): the default application $appli failed:"; head -20 "$dir/run.log"; fail=1
      fi
      ran=$((ran + 1))
    done
    echo "ok $base ($v): compiled, $ran application(s) run"
  done
done
exit $fail

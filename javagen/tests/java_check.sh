#!/usr/bin/env bash
# Generates Java for every module in a directory (oc5 with juvra, ssc5 with
# dravik, each with and without variable arrays, always with -default), then
# compiles every file with javac -Xlint:all -Werror against the run-time
# classes and runs each default application with java.
# Modules whose name ends in .nojavac are only generated: their Java refers to
# members the user's classes must supply (a field of a declared type).
set -u
bin=$1 runtime=$2 modules=$3 work=$4
rm -rf "$work"; mkdir -p "$work"
fail=0
for m in "$modules"/*.oc "$modules"/*.ssc; do
  [ -f "$m" ] || continue
  base=$(basename "$m")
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
    appli=$(cd "$dir" && ls *Appli.java | head -1)
    if ! java -cp "$dir/classes" "${appli%.java}" >"$dir/run.log" 2>&1; then
      echo "FAIL $base ($v): the default application failed:"; head -20 "$dir/run.log"; fail=1; continue
    fi
    echo "ok $base ($v)"
  done
done
exit $fail

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compiles every program of an example set with Free Pascal and runs it on one line of input, so that no example
# teaches a program that does not compile.
# Usage: compile_programs.sh WRITE_PROGRAMS EXERCISE_FILE INPUT
set -euo pipefail
write_programs=$1 file=$2 input=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$write_programs" "$file" "$dir"
for source in "$dir"/*.pas; do
  name=$(basename "$source" .pas)
  if ! fpc -v0 -FE"$dir" "$source" >"$dir/$name.log" 2>&1; then
    echo "FAIL: $name of $file does not compile:" >&2
    cat "$dir/$name.log" "$source" >&2
    exit 1
  fi
  output=$(echo "$input" | "$dir/$name")
  echo "$name: compiles; with input '$input' it prints: $output"
done

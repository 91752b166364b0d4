#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang and libFuzzer: the engine's (fuzz/engine_fuzzer.cpp) and a teacher's exercise
# file's (fuzz/exercise_file_fuzzer.cpp). Replays every input of their regression corpora (fuzz/corpus,
# fuzz/exercise_file_corpus), then fuzzes both at once for FUZZ_SECONDS seconds (30 unless set). A finding is saved
# under build/fuzz/ and fails the script; once fixed, the input belongs in the target's corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages cmake make "${FUZZ_PACKAGES[@]}"

build=build/fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

"$build/engine_fuzzer" fuzz/corpus/*
"$build/exercise_file_fuzzer" fuzz/exercise_file_corpus/*

# Half the cores in all, a quarter for each target, each fuzzing in processes of its own. New inputs go to the build
# folder; the committed corpora stay as they are.
forks=$(( $(nproc) > 3 ? $(nproc) / 4 : 1 ))
fuzz() {
  local target=$1 corpus=$2
  shift 2
  mkdir -p "$build/$target-corpus"
  "$build/$target" -fork="$forks" -max_total_time="${FUZZ_SECONDS:-30}" -artifact_prefix="$build/$target-" "$@" \
    "$build/$target-corpus" "$corpus"
}
fuzz engine_fuzzer fuzz/corpus &
engine=$!
# A file is read whole however long it is; mutations of a few kilobytes reach every rule.
fuzz exercise_file_fuzzer fuzz/exercise_file_corpus -max_len=8192 &
file=$!
status=0
wait "$engine" || status=1
wait "$file" || status=1
exit "$status"

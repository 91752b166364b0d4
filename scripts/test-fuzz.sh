#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the engine's fuzz target with clang and libFuzzer, replays every input of the regression corpus
# (fuzz/corpus), then fuzzes for FUZZ_SECONDS seconds (30 unless set). A finding is saved under build/fuzz/ and
# fails the script; once fixed, the input belongs in fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages cmake make "${FUZZ_PACKAGES[@]}"

build=build/fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

fuzzer="$build/engine_fuzzer"
"$fuzzer" fuzz/corpus/*
# Half the cores, each fuzzing in a process of its own. New inputs go to the build folder; the committed corpus
# stays as it is.
mkdir -p "$build/corpus"
"$fuzzer" -fork=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 )) -max_total_time="${FUZZ_SECONDS:-30}" \
  -artifact_prefix="$build/" "$build/corpus" fuzz/corpus

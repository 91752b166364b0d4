#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks (Release, like the package) and runs them all, then prints one table of the results against
# their targets. Not part of the tests; takes about two minutes. Results: build/bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
  "${BENCH_BUILD_PACKAGES[@]}" "${BENCH_RUN_PACKAGES[@]}"

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build "$build" --parallel "$(nproc)" \
  --target engine_bench exercise_file_bench startup_baseline startup_form1 key_latency idle_wakeups pascal-drill
bin=$build/bench
out=$build/results
rm -rf "$out" && mkdir -p "$out"

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

echo "== engine handlers against a window that does nothing"
"$bin/engine_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/engine.json" --benchmark_out_format=json

echo "== a teacher's file of the largest size, read and checked, from memory and from disk"
"$bin/exercise_file_bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_out="$out/exercise_file.json" --benchmark_out_format=json
"$bin/exercise_file_bench" "$out"
echo "== the largest exercise file read and checked in the program's own start, 50 starts"
for _ in $(seq 50); do
  QT_QPA_PLATFORM=offscreen "$bin/startup_form1" "$out/largest-exercises.txt" 2>/dev/null >>"$out/exercises-at-start.txt"
done

echo "== start-up to the first frame, offscreen: rounds of each program in turn, so that both see the same load"
for round in 1 2 3 4 5; do
  QT_QPA_PLATFORM=offscreen hyperfine -N --style basic --warmup 5 --runs 40 \
    --export-json "$out/startup-$round.json" "$bin/startup_baseline" "$bin/startup_form1"
done
echo "== start-up with the built-in exercises from a file of the largest size against the start without, in pairs"
QT_QPA_PLATFORM=offscreen python3 bench/paired_starts.py "$out/startup-exercises.json" 300 \
  "$bin/startup_form1" -- "$bin/startup_form1" "$out/built-in-padded.txt"
echo "== peak resident memory of each, offscreen"
for run in $(seq 20); do
  for program in startup_baseline startup_form1; do
    QT_QPA_PLATFORM=offscreen /usr/bin/time -f %M -a -o "$out/rss-$program.txt" "$bin/$program" 2>/dev/null
  done
done

echo "== key to repaint of the real window, offscreen"
QT_QPA_PLATFORM=offscreen "$bin/key_latency" 5000 2>/dev/null | tee "$out/key_latency.txt"

echo "== timers and wake-ups of the real window, offscreen: five idle seconds, a pause, five idle seconds"
QT_QPA_PLATFORM=offscreen "$bin/idle_wakeups" 5 2>/dev/null | tee "$out/idle.txt"

echo "== system calls of the program itself over five idle seconds under Xvfb"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
display=:$(cat "$out/display")
DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/window/qt/pascal-drill" 2>/dev/null &
program_pid=$!
DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "^Исправление ошибок" >/dev/null
sleep 1  # let the first frames settle before the idle seconds begin
timeout -s INT 5 strace -f -c -p "$program_pid" -o "$out/strace-idle.txt" 2>"$out/strace-attach.txt" || true
cat "$out/strace-attach.txt" "$out/strace-idle.txt"

echo "== results"
python3 scripts/bench_report.py "$out" | tee "$out/table.md"

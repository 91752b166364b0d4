// SPDX-License-Identifier: MIT
// Reading and checking a teacher's file of the largest size the program takes: from memory, and from a file on disk
// as the program reads it at start. With a folder argument, writes there the largest file and the built-in
// exercises' file padded with comments to the same size (the start with it shows the same tasks as the start
// without), and exits.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "exercise_file.h"
#include "exercise_file_reader.h"
#include "largest_exercise_file.h"

namespace {

const std::string& Largest() {
  static const std::string File = LargestExerciseFile(drill::MaxExerciseFileBytes);
  return File;
}

std::string LargestOnDisk() {
  static const std::string Path = [] {
    const std::string Name = "/tmp/pascal-drill-bench-exercises.txt";
    std::ofstream(Name, std::ios::binary) << Largest();
    return Name;
  }();
  return Path;
}

void BM_ReadLargestExerciseFile(benchmark::State& State) {
  for (auto _ : State) benchmark::DoNotOptimize(drill::ReadExerciseFile(Largest(), drill::TFileOrigin::Named));
  State.SetBytesProcessed(static_cast<long>(State.iterations()) * drill::MaxExerciseFileBytes);
}
BENCHMARK(BM_ReadLargestExerciseFile)->Unit(benchmark::kMicrosecond);

void BM_ReadLargestExerciseFileFromDisk(benchmark::State& State) {
  const std::string Path = LargestOnDisk();
  for (auto _ : State) benchmark::DoNotOptimize(ReadExerciseFileAt(Path, drill::TFileOrigin::Named));
}
BENCHMARK(BM_ReadLargestExerciseFileFromDisk)->Unit(benchmark::kMicrosecond);

void WriteFiles(const std::string& Folder) {
  std::ofstream(Folder + "/largest-exercises.txt", std::ios::binary) << Largest();
  std::ifstream BuiltIn(DRILL_EXAMPLES_DIR "/linear-algorithms.txt", std::ios::binary);
  std::ostringstream Example;
  Example << BuiltIn.rdbuf();
  std::ofstream(Folder + "/built-in-padded.txt", std::ios::binary)
      << PaddedWithComments(Example.str(), drill::MaxExerciseFileBytes);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && argv[1][0] != '-') {
    WriteFiles(argv[1]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

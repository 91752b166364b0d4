// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A school's own grading scale, as a teacher writes it in one line: "5 от 90, 4 от 75, 3 от 50, иначе 2". The
// grades are whole numbers, the thresholds percentages of the run's score.
namespace drill {

struct TGradeStep {
  std::string Grade;   // digits
  int FromPercent = 0;  // 0..100

  bool operator==(const TGradeStep& Other) const;
};

struct TGradeScale {
  std::vector<TGradeStep> Steps;  // the highest threshold first, each lower than the one before
  std::string Otherwise;          // the grade below every threshold

  bool operator==(const TGradeScale& Other) const;
};

// The score of a run: 100 − trunc(errors × 100 / tasks), the division in floating point.
std::int32_t ScoreFor(int Errors, int Tasks);

// The grade a score earns on the scale.
std::string GradeOn(const TGradeScale& Scale, std::int32_t Score);

// Of the scale's grades (its steps in order, then the one otherwise), which solved tasks of a run of Tasks give
// each: the fewest and the most, or none where the grade cannot be reached.
struct TGradeReach {
  std::string Grade;
  int FromPercent = -1;  // -1 for the grade otherwise
  std::optional<int> FewestSolved, MostSolved;
};
std::vector<TGradeReach> GradesReached(const TGradeScale& Scale, int Tasks);

// What can be wrong in the scale's line.
enum class TScaleFault {
  Empty,                  // nothing after the keyword
  UnknownWord,            // Word: where a grade, "от", a percentage or "иначе" was expected
  Incomplete,             // Word: the part, which lacks its percentage or its grade
  ThresholdOutOfRange,    // Value: the percentage
  ThresholdsOutOfOrder,   // Value: the percentage, Needed: the one before, which it must be under
  WithoutOtherwise,       // no grade for a score below every threshold
  AfterOtherwise,         // a part after "иначе", which ends the scale
};

struct TScaleProblem {
  TScaleFault Fault;
  std::string Word = {};  // Windows-1251, as written
  long long Value = 0;
  long long Needed = 0;
};

struct TScaleReading {
  std::optional<TGradeScale> Scale;  // when the line has no fault
  std::vector<TScaleProblem> Problems;
};

// The text after the keyword's colon, in Windows-1251: parts parted by commas or semicolons, each "G от P" (P may
// end in %) or, last, "иначе G"; a full stop may end the line. Words in any case.
TScaleReading ReadGradeScale(std::string_view Text);

}  // namespace drill

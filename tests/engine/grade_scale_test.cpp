// SPDX-License-Identifier: MIT
// A school's grading scale as a teacher writes it: read into thresholds or refused with what is wrong, the grade a
// score earns, and which grades a run of so many tasks can give at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset.h"
#include "grade_scale.h"

namespace {

using drill::TGradeScale;
using drill::TScaleFault;

// Runs tables of lines and numbers through the grading scale functions and compares the results
// with values worked out by hand. Lines go through ReadGradeScale, which gives back either a scale
// or a list of problems, and the two parameterized suites cover one outcome each. The later tests
// skip the reading and pass this ready scale to GradeOn and GradesReached. Its steps run from the
// highest threshold down, and the last string is the grade for a score below them all.
const TGradeScale FivePoint = {{{"5", 90}, {"4", 75}, {"3", 50}}, "2"};

struct TGoodScale {
  const char* Line;
  TGradeScale Scale;
};

class GoodScale : public ::testing::TestWithParam<TGoodScale> {};

// The literals are UTF-8 while the reader is given Windows-1251, hence the conversion. The ASSERT
// on the scale stops the test before an empty optional is dereferenced.
TEST_P(GoodScale, IsReadAsWritten) {
  const drill::TScaleReading Reading = drill::ReadGradeScale(drill::Windows1251FromUtf8(GetParam().Line));
  EXPECT_TRUE(Reading.Problems.empty());
  ASSERT_TRUE(Reading.Scale.has_value());
  EXPECT_EQ(*Reading.Scale, GetParam().Scale);
}

// The first three rows must give the same scale: a percent sign with or without a space, a
// semicolon for a comma, capitals, stray spaces and a closing full stop or comma change nothing.
// The last row has both ends of the range, 100 and 0, accepted as thresholds.
INSTANTIATE_TEST_SUITE_P(
    AsTeachersWriteThem, GoodScale,
    ::testing::Values(TGoodScale{"5 от 90, 4 от 75, 3 от 50, иначе 2", FivePoint},
                      TGoodScale{"5 от 90%, 4 от 75 %, 3 ОТ 50; Иначе 2.", FivePoint},
                      TGoodScale{"  5  от  90 ,4 от 75,3 от 50 , иначе 2 ,", FivePoint},
                      TGoodScale{"10 от 95, 8 от 80, иначе 1", {{{"10", 95}, {"8", 80}}, "1"}},
                      TGoodScale{"12 от 100, 1 от 0, иначе 0", {{{"12", 100}, {"1", 0}}, "0"}}));

struct TBadScale {
  const char* Line;
  std::vector<TScaleFault> Faults;
  std::vector<std::string> Words;  // of each fault, in UTF-8
  long long Value = 0, Needed = 0;  // of the last fault
};

class BadScale : public ::testing::TestWithParam<TBadScale> {};

// Faults and words are compared as whole lists, so an extra, missing or reordered problem fails
// the test. Value and Needed are compared for the last problem alone, and a row that leaves them
// out expects 0. The ASSERT guards back(), which is undefined on an empty vector.
TEST_P(BadScale, IsRefusedWithEveryFaultOfTheLine) {
  const drill::TScaleReading Reading = drill::ReadGradeScale(drill::Windows1251FromUtf8(GetParam().Line));
  EXPECT_FALSE(Reading.Scale.has_value());
  std::vector<TScaleFault> Faults;
  std::vector<std::string> Words;
  for (const drill::TScaleProblem& Problem : Reading.Problems) {
    Faults.push_back(Problem.Fault);
    Words.push_back(drill::Utf8FromWindows1251(Problem.Word));
  }
  EXPECT_EQ(Faults, GetParam().Faults);
  EXPECT_EQ(Words, GetParam().Words);
  ASSERT_FALSE(Reading.Problems.empty());
  EXPECT_EQ(Reading.Problems.back().Value, GetParam().Value);
  EXPECT_EQ(Reading.Problems.back().Needed, GetParam().Needed);
}

// A threshold is measured against the one just before it: in 50, 75, 90 both 75 and 90 are out of
// order, and the last fault needs less than 75, not less than 50. Equal thresholds are refused
// too. Several steps after the closing grade make one fault, which quotes the first of them.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, BadScale,
    ::testing::Values(
        TBadScale{"", {TScaleFault::Empty}, {""}},
        TBadScale{" . ", {TScaleFault::Empty}, {""}},
        TBadScale{"5 с 90, иначе 2", {TScaleFault::UnknownWord}, {"с"}},
        TBadScale{"отлично от 90, иначе 2", {TScaleFault::UnknownWord}, {"отлично"}},
        TBadScale{"5 от девяноста, иначе 2", {TScaleFault::UnknownWord}, {"девяноста"}},
        TBadScale{"5 от 90 баллов, иначе 2", {TScaleFault::UnknownWord}, {"баллов"}},
        TBadScale{"5 от 90, иначе два", {TScaleFault::UnknownWord}, {"два"}},
        TBadScale{"5 от 90, иначи 2", {TScaleFault::UnknownWord}, {"иначи"}},
        TBadScale{"5 от, иначе 2", {TScaleFault::Incomplete}, {"5 от"}},
        TBadScale{"5 от 90, иначе", {TScaleFault::Incomplete}, {"иначе"}},
        TBadScale{"5 от 120, иначе 2", {TScaleFault::ThresholdOutOfRange}, {"120"}, 120},
        TBadScale{"5 от -10, иначе 2", {TScaleFault::ThresholdOutOfRange}, {"-10"}, -10},
        TBadScale{"5 от 90, 4 от 90, иначе 2", {TScaleFault::ThresholdsOutOfOrder}, {"90"}, 90, 90},
        TBadScale{"3 от 50, 4 от 75, 5 от 90, иначе 2",
                  {TScaleFault::ThresholdsOutOfOrder, TScaleFault::ThresholdsOutOfOrder},
                  {"75", "90"}, 90, 75},
        TBadScale{"5 от 90, 4 от 75", {TScaleFault::WithoutOtherwise}, {""}},
        TBadScale{"5 от 90, иначе 2, 1 от 10, 0 от 5", {TScaleFault::AfterOtherwise}, {"1 от 10"}},
        // Every fault of the line at once, so that one check shows them all.
        TBadScale{"5 от 190, 4 с 75, 3 от 80, иначе",
                  {TScaleFault::ThresholdOutOfRange, TScaleFault::UnknownWord, TScaleFault::Incomplete},
                  {"190", "с", "иначе"}}));

// Each threshold is tried at its exact value and one below: 90 earns a 5, 89 a 4. A negative score
// still gets the lowest grade.
TEST(GradeScale, GivesTheGradeOfTheHighestThresholdTheScoreReaches) {
  const std::vector<std::pair<int, const char*>> Cases = {
      {100, "5"}, {90, "5"}, {89, "4"}, {75, "4"}, {74, "3"}, {50, "3"}, {49, "2"}, {0, "2"}, {-150, "2"}};
  for (const auto& [Score, Grade] : Cases) EXPECT_EQ(drill::GradeOn(FivePoint, Score), Grade) << Score;
}

TEST(GradeScale, ScoresAsTheRunAlwaysHas) {
  EXPECT_EQ(drill::ScoreFor(0, 2), 100);
  // One of three costs 33 points, the fraction dropped, which leaves 67; two cost 66 and leave 34,
  // not 33.
  EXPECT_EQ(drill::ScoreFor(1, 3), 67);
  EXPECT_EQ(drill::ScoreFor(2, 3), 34);
  // The first number may exceed the second, so the score has no floor at 0: 100 - 250 = -150.
  EXPECT_EQ(drill::ScoreFor(5, 2), -150);
}

struct TReach {
  std::string Grade;
  int Fewest, Most;  // -1: never
};

// Flattens the optional counts into plain numbers, with -1 for a grade out of reach, since no
// count of tasks can be negative.
std::vector<TReach> Reached(const TGradeScale& Scale, int Tasks) {
  std::vector<TReach> Result;
  for (const drill::TGradeReach& R : drill::GradesReached(Scale, Tasks))
    Result.push_back({R.Grade, R.FewestSolved.value_or(-1), R.MostSolved.value_or(-1)});
  return Result;
}

bool operator==(const TReach& A, const TReach& B) {
  return A.Grade == B.Grade && A.Fewest == B.Fewest && A.Most == B.Most;
}
// GoogleTest finds this by argument-dependent lookup and uses it to print a mismatch readably.
void PrintTo(const TReach& R, std::ostream* Out) { *Out << R.Grade << " for " << R.Fewest << ".." << R.Most; }

TEST(GradeScale, SaysWhichGradesTheTasksOfARunCanGive) {
  // Four tasks: 90 % needs all four, and every grade comes from one number of tasks solved.
  EXPECT_EQ(Reached(FivePoint, 4), (std::vector<TReach>{{"5", 4, 4}, {"4", 3, 3}, {"3", 2, 2}, {"2", 0, 1}}));
  // Two tasks give 100, 50 or 0 %: no 4.
  EXPECT_EQ(Reached(FivePoint, 2), (std::vector<TReach>{{"5", 2, 2}, {"4", -1, -1}, {"3", 1, 1}, {"2", 0, 0}}));
  // Seven of ten is 70 %, short of the 75 for a 4, so the 3 spans five to seven tasks.
  EXPECT_EQ(Reached(FivePoint, 10), (std::vector<TReach>{{"5", 9, 10}, {"4", 8, 8}, {"3", 5, 7}, {"2", 0, 4}}));
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "grade_scale.h"

#include <algorithm>
#include <cmath>

#include "charset.h"
#include "folded_text.h"

namespace drill {

bool TGradeStep::operator==(const TGradeStep& Other) const {
  return Grade == Other.Grade && FromPercent == Other.FromPercent;
}

bool TGradeScale::operator==(const TGradeScale& Other) const {
  return Steps == Other.Steps && Otherwise == Other.Otherwise;
}

std::int32_t ScoreFor(int Errors, int Tasks) {
  // Truncating the error share rounds the score up: 1 error in 3 tasks is 33.3, cut to 33, so 67.
  // Tasks must not be 0, since the quotient would have no integer value to cast. More errors than
  // tasks give a negative score.
  return 100 - static_cast<std::int32_t>(std::trunc(Errors * 100.0 / Tasks));
}

std::string GradeOn(const TGradeScale& Scale, std::int32_t Score) {
  // The first threshold met wins, which relies on the steps descending: with 90, 75 and 50, a
  // score of 80 fails 90 and stops at 75.
  for (const TGradeStep& Step : Scale.Steps)
    if (Score >= Step.FromPercent) return Step.Grade;
  return Scale.Otherwise;
}

std::vector<TGradeReach> GradesReached(const TGradeScale& Scale, int Tasks) {
  std::vector<TGradeReach> Reach;
  for (const TGradeStep& Step : Scale.Steps) Reach.push_back({Step.Grade, Step.FromPercent, {}, {}});
  // Last on purpose: a score under every threshold leaves Index at Steps.size(), which is this
  // entry.
  Reach.push_back({Scale.Otherwise, -1, {}, {}});
  for (int Solved = 0; Solved <= Tasks; ++Solved) {
    const std::int32_t Score = ScoreFor(Tasks - Solved, Tasks);
    std::size_t Index = 0;
    while (Index < Scale.Steps.size() && Score < Scale.Steps[Index].FromPercent) ++Index;
    TGradeReach& Grade = Reach[Index];
    // Solved only rises, so the first hit is the fewest and the latest the most. With 2 tasks the
    // scores are 0, 50 and 100, so a step from 75 under one from 90 keeps both empty.
    if (!Grade.FewestSolved) Grade.FewestSolved = Solved;
    Grade.MostSolved = Solved;
  }
  return Reach;
}

namespace {

// A grade is a whole number as a register holds it: up to three digits.
constexpr std::size_t MaxGradeDigits = 3;
// More digits than this is no percentage at all, however it is read.
constexpr std::size_t MaxNumberDigits = 9;

bool IsDigits(std::string_view Word, std::size_t Most) {
  return !Word.empty() && Word.size() <= Most &&
         std::all_of(Word.begin(), Word.end(), [](char C) { return C >= '0' && C <= '9'; });
}

// The words of a part; a percent sign, written apart or not, is a word of its own.
std::vector<std::string> WordsOf(std::string_view Part) {
  std::vector<std::string> Words;
  std::size_t At = 0;
  while (At < Part.size()) {
    const std::size_t Start = Part.find_first_not_of(' ', At);
    if (Start == std::string_view::npos) break;
    const std::size_t End = std::min(Part.find(' ', Start), Part.size());
    std::string Word(Part.substr(Start, End - Start));
    // "90%" becomes "90" and "%", while a lone "%" stays whole, so both spellings reach ReadPart
    // as the same words.
    if (Word.size() > 1 && Word.back() == '%') {
      Word.pop_back();
      Words.push_back(Word);
      Words.emplace_back("%");
    } else {
      Words.push_back(Word);
    }
    At = End;
  }
  return Words;
}

// Collects steps and problems over one line and moves them out at the end, so each line needs a
// fresh reader.
class TScaleReader {
 public:
  TScaleReading Read(std::string_view Text) {
    std::string_view Line = Trimmed(Text);
    if (!Line.empty() && Line.back() == '.') Line = Trimmed(Line.substr(0, Line.size() - 1));
    if (Line.empty()) {
      Problems.push_back({TScaleFault::Empty});
      return Refused();
    }
    std::size_t At = 0;
    // At may equal the size after a closing separator; substr then gives an empty part, which is
    // skipped like the one between two commas.
    while (At <= Line.size()) {
      const std::size_t End = std::min(Line.find_first_of(",;", At), Line.size());
      const std::string_view Part = Trimmed(Line.substr(At, End - At));
      if (!Part.empty()) ReadPart(Part);
      At = End + 1;
    }
    if (!SawOtherwise && !PartUnread) Problems.push_back({TScaleFault::WithoutOtherwise});
    if (!Problems.empty()) return Refused();
    TScaleReading Reading;
    Reading.Scale = std::move(Scale);
    return Reading;
  }

 private:
  // Steps gathered before or after a fault are dropped here, so a caller gets a whole scale or
  // none.
  TScaleReading Refused() {
    return {std::nullopt, std::move(Problems)};
  }

  void Unknown(const std::string& Word) { Problems.push_back({TScaleFault::UnknownWord, Word}); }

  void ReadPart(std::string_view Part) {
    const std::vector<std::string> Words = WordsOf(Part);
    if (SawOtherwise) {
      // Only the first part after the ending is reported, however many follow.
      if (!SaidAfterOtherwise) Problems.push_back({TScaleFault::AfterOtherwise, std::string(Part)});
      SaidAfterOtherwise = true;
      return;
    }
    if (Folded(Words[0]) == Windows1251FromUtf8("иначе")) return ReadOtherwise(Part, Words);
    if (!IsDigits(Words[0], MaxGradeDigits)) {
      PartUnread = true;
      return Unknown(Words[0]);
    }
    // Tested before the second word, so "5 90" is reported as incomplete, not as an unknown word.
    if (Words.size() < 3) return Problems.push_back({TScaleFault::Incomplete, std::string(Part)});
    if (Folded(Words[1]) != Windows1251FromUtf8("от")) return Unknown(Words[1]);
    if (Words.size() > 4 || (Words.size() == 4 && Words[3] != "%")) return Unknown(Words.back());
    ReadThreshold(Words[0], Words[2]);
  }

  void ReadOtherwise(std::string_view Part, const std::vector<std::string>& Words) {
    // Set before the checks, so a faulty ending is not also reported as missing.
    SawOtherwise = true;
    if (Words.size() < 2) return Problems.push_back({TScaleFault::Incomplete, std::string(Part)});
    if (!IsDigits(Words[1], MaxGradeDigits)) return Unknown(Words[1]);
    if (Words.size() > 2) return Unknown(Words[2]);
    Scale.Otherwise = Words[1];
  }

  void ReadThreshold(const std::string& Grade, const std::string& Word) {
    const bool Negative = Word.size() > 1 && Word[0] == '-';
    const std::string_view Digits = std::string_view(Word).substr(Negative ? 1 : 0);
    if (!IsDigits(Digits, MaxNumberDigits)) return Unknown(Word);
    // The sign is split off so that "-5" is reported as out of range rather than as an unknown
    // word; nine digits always fit a long long.
    const long long Percent = (Negative ? -1 : 1) * std::stoll(std::string(Digits));
    if (Percent < 0 || Percent > 100) return Problems.push_back({TScaleFault::ThresholdOutOfRange, Word, Percent});
    if (Previous && Percent >= *Previous)
      Problems.push_back({TScaleFault::ThresholdsOutOfOrder, Word, Percent, *Previous});
    // Moves on even after an order fault: in 50, 75, 60 only 75 is reported, as 60 is compared
    // with 75. A value out of range returns earlier and leaves Previous alone.
    Previous = Percent;
    Scale.Steps.push_back({Grade, static_cast<int>(Percent)});
  }

  TGradeScale Scale;
  std::vector<TScaleProblem> Problems;
  std::optional<long long> Previous;  // the threshold before, if it was a percentage
  bool SawOtherwise = false;
  bool SaidAfterOtherwise = false;
  bool PartUnread = false;  // a part began with no grade and no "иначе": perhaps "иначе" misspelt
};

}  // namespace

TScaleReading ReadGradeScale(std::string_view Text) { return TScaleReader().Read(Text); }

}  // namespace drill

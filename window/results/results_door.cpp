// SPDX-License-Identifier: MIT
#include "results_door.h"

#include <utility>

#include "results_text.h"

namespace drill::results {
namespace {

// What a file name on Windows or a share may not hold, and spaces, which a name is easier to type without.
std::string NamePart(const std::string& Text) {
  // The loop goes byte by byte, so one refused byte becomes one '_': "ПК 7.a" turns into "ПК_7_a".
  std::string Part;
  for (const char C : Text) {
    // Bytes of UTF-8 letters are 0x80 and above; as a signed char they would be negative and pass
    // for control characters.
    const auto Code = static_cast<unsigned char>(C);
    const bool Refused = Code < 0x20 || Code == 0x7F || std::string_view("\\/:*?\"<>| .").find(C) != std::string_view::npos;
    Part += Refused ? '_' : C;
  }
  // An empty computer or login still fills its place between the underscores of the stem.
  return Part.empty() ? "_" : Part;
}

}  // namespace

std::string RecordStem(const TRunFacts& Facts, const TWho& Who) {
  const TLocalTime End = LocalTimeOf(Facts.End);
  std::string Time = TimeText(End);
  // Windows takes no ':' in a file name, so 12:05 becomes 12-05.
  for (char& C : Time)
    if (C == ':') C = '-';
  return DateText(End) + "_" + Time + "_" + NamePart(Who.Computer) + "_" + NamePart(Who.Login);
}

TResultsDoor::TResultsDoor(TResultsPlace Place, TWho Who, std::function<void()> Written, TRetry Retry)
    : Place(std::move(Place)), Who(std::move(Who)), Written(std::move(Written)), Retry(Retry) {}

void TResultsDoor::SetAskedName(std::string Name) { AskedName = std::move(Name); }

void TResultsDoor::AfterEvent() {
  // Writer is never reset, so its being set is what keeps a run to one record however many events
  // follow.
  if (!Writer && RunFacts().Finished) Write();
}

void TResultsDoor::Close() {
  // A run that never started leaves no record.
  if (!Writer && RunFacts().Started) Write();
  if (Writer) Writer->Wait();
}

void TResultsDoor::Write() {
  const TRunFacts& Facts = RunFacts();
  // The texts are built here, on the window's thread; the writer's threads then work on strings of
  // their own. A name set after this does not reach the record.
  Writer = std::make_unique<TRecordWriter>(Place.Folder, RecordStem(Facts, Who),
                                           RecordText(Facts, Who, AskedName, Place.Set), Retry, Written);
}

std::string TResultsDoor::ScreenLine() const {
  if (!Writer || !Writer->Known()) return {};
  // One copy serves both checks below, since a late outcome may replace the first at any moment.
  const TWriteOutcome Outcome = Writer->Outcome();
  if (Outcome.Error.Fault != TFolderFault::None) return NotSavedLine(Outcome.Error, Place.FolderPath);
  return Outcome.Late ? SavedLateLine(Place.FolderPath) : std::string();
}

std::string TResultsDoor::WrittenName() const { return Writer && Writer->Known() ? Writer->Outcome().Name : ""; }

}  // namespace drill::results

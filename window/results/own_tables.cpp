// SPDX-License-Identifier: MIT
#include "own_tables.h"

#include <algorithm>
#include <cctype>

#include "fingerprint.h"

namespace drill::results {
namespace {

// Finds names under which tables can be written without destroying a teacher's changes. The
// constructor indexes the folder's files and reads the old fingerprints, PlaceFor walks the
// numbered names until one may be used, and Wrote replaces the fingerprint of a table just
// written. FingerprintsText gives back the format the constructor parses, eight hexadecimal
// digits, a space and the name; this heading does not fit it and is passed over.
constexpr const char* FingerprintsHeading =
    "# Отпечатки таблиц, которые записал тренажёр: таблицу, которую с тех пор меняли, он не перезаписывает.\n";
constexpr std::size_t FingerprintLength = 8;

bool IsFingerprint(const std::string& Text) {
  if (Text.size() != FingerprintLength) return false;
  for (const char C : Text)
    if (!std::isxdigit(static_cast<unsigned char>(C))) return false;
  return true;
}

}  // namespace

std::string TableName(const std::string& Stem, int N) {
  return Stem + (N <= 1 ? "" : "-" + std::to_string(N)) + ".csv";
}

bool IsTableOf(const std::string& Stem, const std::string& Name) {
  const std::string Csv = ".csv";
  // The length is tested first, so that the stem and the extension cannot overlap and the sizes
  // below cannot wrap.
  if (Name.size() < Stem.size() + Csv.size() || Name.compare(0, Stem.size(), Stem) != 0 ||
      Name.compare(Name.size() - Csv.size(), Csv.size(), Csv) != 0)
    return false;
  const std::string Number = Name.substr(Stem.size(), Name.size() - Stem.size() - Csv.size());
  if (Number.empty()) return true;
  // "-2" and "-15" are numbers of a table; "-", "-02" and "2" are not.
  if (Number.size() < 2 || Number[0] != '-' || Number[1] == '0') return false;
  for (std::size_t I = 1; I < Number.size(); ++I)
    if (Number[I] < '0' || Number[I] > '9') return false;
  return true;
}

TOwnTables::TOwnTables(const std::vector<TRecordFile>& Folder) {
  // Files here is the member, holding pointers to the caller's elements, so that vector must
  // outlive this object.
  for (const TRecordFile& File : Folder) Files[File.Name] = &File;
  const auto Found = Files.find(FingerprintsName);
  if (Found == Files.end() || !Found->second->Readable) return;
  const std::string& Text = Found->second->Bytes;
  for (std::size_t At = 0; At < Text.size();) {
    // A last line without a line end runs to the end of the text.
    const std::size_t End = std::min(Text.find('\n', At), Text.size());
    const std::string Line = Text.substr(At, End - At);
    At = End + 1;
    // Only the tables still there: a table removed since leaves nothing behind.
    if (Line.size() > FingerprintLength + 1 && Line[FingerprintLength] == ' ' &&
        IsFingerprint(Line.substr(0, FingerprintLength)) && Files.count(Line.substr(FingerprintLength + 1)))
      Fingerprints[Line.substr(FingerprintLength + 1)] = Line.substr(0, FingerprintLength);
  }
}

TTablePlace TOwnTables::PlaceFor(const std::string& Stem, const std::string& Bytes) const {
  TTablePlace Place;
  // Ends at the latest at a name the folder does not have. With the first table edited and the
  // second still the program's own, the result is "-2" with the first in Kept.
  for (int N = 1;; ++N) {
    const std::string Name = TableName(Stem, N);
    const auto Found = Files.find(Name);
    if (Found == Files.end()) {
      Place.Name = Name;
      return Place;
    }
    const TRecordFile& File = *Found->second;
    const auto Known = Fingerprints.find(Name);
    // Equal bytes lose nothing by being written again, so they need no fingerprint. A file that
    // could not be read counts as changed.
    const bool Own = File.Readable && (File.Bytes == Bytes || (Known != Fingerprints.end() &&
                                                               Known->second == FingerprintOf(File.Bytes)));
    if (Own) {
      Place.Name = Name;
      return Place;
    }
    Place.Kept.push_back(Name);
  }
}

void TOwnTables::Wrote(const std::string& Name, const std::string& Bytes) { Fingerprints[Name] = FingerprintOf(Bytes); }

std::string TOwnTables::FingerprintsText() const {
  std::string Text = FingerprintsHeading;
  // Entries read from the old file and not written anew go out unchanged, so a kept table still
  // has the fingerprint of what the program last wrote there.
  for (const auto& [Name, Fingerprint] : Fingerprints) Text += Fingerprint + " " + Name + "\n";
  return Text;
}

}  // namespace drill::results

// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "class_table.h"

// The tables --results writes beside the records, and how it knows the ones it wrote itself: the fingerprint of each
// table's bytes as written, kept in one small file beside them. A teacher who types grades into a table and saves it
// changes its bytes; such a table is never written over, and the new one takes the next name free or still the
// program's own («итоги-класса-2.csv», «-3»…). A fingerprint lost or not written only ever keeps a table.
namespace drill::results {

constexpr const char* FingerprintsName = "отпечатки-таблиц.txt";

// The name of the Nth table called Stem: "итоги-класса.csv" for the first, "итоги-класса-2.csv" after it.
std::string TableName(const std::string& Stem, int N);
// Whether Name is one of the tables called Stem.
bool IsTableOf(const std::string& Stem, const std::string& Name);

struct TTablePlace {
  std::string Name;               // where the new table goes
  std::vector<std::string> Kept;  // the tables before it, changed since the program wrote them, left as they are
};

class TOwnTables {
 public:
  explicit TOwnTables(const std::vector<TRecordFile>& Files);
  // The first name for a table called Stem that is free, holds these very Bytes, or holds what the program last
  // wrote there.
  TTablePlace PlaceFor(const std::string& Stem, const std::string& Bytes) const;
  // Remembers that Bytes were written under Name.
  void Wrote(const std::string& Name, const std::string& Bytes);
  // The file of fingerprints, with what was written.
  std::string FingerprintsText() const;

 private:
  std::map<std::string, const TRecordFile*> Files;
  std::map<std::string, std::string> Fingerprints;  // by table name
};

}  // namespace drill::results

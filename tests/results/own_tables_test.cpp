// SPDX-License-Identifier: MIT
// Which tables are the program's own to write over: the ones whose bytes are still those it wrote.
#include "own_tables.h"

#include <gtest/gtest.h>

#include "fingerprint.h"

namespace {

using namespace drill::results;

// Builds folders as lists of files and asks TOwnTables where a new table may go. PlaceFor takes a
// stem and the new bytes, and answers with the name to write and the tables it left alone. A name
// is reused when its present bytes match a fingerprint listed for it, or are already the bytes to
// be written; otherwise the next number is tried. The later tests follow the fingerprint list from
// one run to the next and check which names count as tables of a stem.
const std::string NewTable = "\xEF\xBB\xBFновая таблица\r\n";
// Listed fingerprints are made from Written, so a file holding Typed stands for one changed after
// the program wrote it.
const std::string Written = "\xEF\xBB\xBFтаблица, как её записал тренажёр\r\n";
const std::string Typed = "\xEF\xBB\xBFтаблица с оценками учителя\r\n";

// One line a table, the fingerprint, a space and the name, below a heading line. The fingerprint
// is that of Written whatever the folder holds under that name.
std::string FingerprintsOf(const std::vector<std::string>& Names) {
  std::string Text = "# отпечатки\n";
  for (const std::string& Name : Names) Text += drill::FingerprintOf(Written) + " " + Name + "\n";
  return Text;
}

struct TCase {
  const char* What;
  std::vector<TRecordFile> Files;
  std::string Name;
  // The tables passed over, in the order they were tried.
  std::vector<std::string> Kept;
};

class TablePlace : public ::testing::TestWithParam<TCase> {};

TEST_P(TablePlace, NeverOverATableChangedSinceItWasWritten) {
  const TTablePlace Place = TOwnTables(GetParam().Files).PlaceFor("итоги-класса", NewTable);
  EXPECT_EQ(Place.Name, GetParam().Name) << GetParam().What;
  EXPECT_EQ(Place.Kept, GetParam().Kept) << GetParam().What;
}

// With both tables changed, итоги-класса.csv and итоги-класса-2.csv each fail their fingerprint,
// so the answer is -3 and both are kept. Doubt counts as changed: an unreadable table, an
// unreadable list or no list at all leads to a new name. The garbled list has the name before the
// fingerprint on one line and no real fingerprint on the other, so neither line vouches for the
// table.
INSTANTIATE_TEST_SUITE_P(
    EveryFolder, TablePlace,
    ::testing::Values(
        TCase{"no table yet", {{"запись.csv", "x"}}, "итоги-класса.csv", {}},
        TCase{"the table as written",
              {{"итоги-класса.csv", Written}, {FingerprintsName, FingerprintsOf({"итоги-класса.csv"})}},
              "итоги-класса.csv", {}},
        TCase{"grades typed into it",
              {{"итоги-класса.csv", Typed}, {FingerprintsName, FingerprintsOf({"итоги-класса.csv"})}},
              "итоги-класса-2.csv", {"итоги-класса.csv"}},
        TCase{"no fingerprints", {{"итоги-класса.csv", Written}}, "итоги-класса-2.csv", {"итоги-класса.csv"}},
        TCase{"no fingerprints, but the very bytes it would write", {{"итоги-класса.csv", NewTable}},
              "итоги-класса.csv", {}},
        TCase{"a fingerprint for another table only",
              {{"итоги-класса.csv", Written}, {"итоги-учеников.csv", Written},
               {FingerprintsName, FingerprintsOf({"итоги-учеников.csv"})}},
              "итоги-класса-2.csv", {"итоги-класса.csv"}},
        TCase{"the one beside is its own",
              {{"итоги-класса.csv", Typed}, {"итоги-класса-2.csv", Written},
               {FingerprintsName, FingerprintsOf({"итоги-класса.csv", "итоги-класса-2.csv"})}},
              "итоги-класса-2.csv", {"итоги-класса.csv"}},
        TCase{"both changed",
              {{"итоги-класса.csv", Typed}, {"итоги-класса-2.csv", Typed},
               {FingerprintsName, FingerprintsOf({"итоги-класса.csv", "итоги-класса-2.csv"})}},
              "итоги-класса-3.csv", {"итоги-класса.csv", "итоги-класса-2.csv"}},
        TCase{"a table that cannot be read",
              {{"итоги-класса.csv", "", false}, {FingerprintsName, FingerprintsOf({"итоги-класса.csv"})}},
              "итоги-класса-2.csv", {"итоги-класса.csv"}},
        TCase{"fingerprints garbled",
              {{"итоги-класса.csv", Written},
               {FingerprintsName, "итоги-класса.csv " + drill::FingerprintOf(Written) + "\nXYZ итоги-класса.csv\n"}},
              "итоги-класса-2.csv", {"итоги-класса.csv"}},
        TCase{"fingerprints that cannot be read",
              {{"итоги-класса.csv", Written}, {FingerprintsName, FingerprintsOf({"итоги-класса.csv"}), false}},
              "итоги-класса-2.csv", {"итоги-класса.csv"}}));

TEST(OwnTables, RemembersWhatItWroteAndForgetsTablesNoLongerThere) {
  // The list also names удалённая.csv, which is not among the files, so its line must be gone from
  // the new text.
  const std::vector<TRecordFile> Files = {
      {"итоги-класса.csv", Written},
      {FingerprintsName, FingerprintsOf({"итоги-класса.csv", "удалённая.csv"})}};
  TOwnTables Own(Files);
  Own.Wrote("итоги-класса-2.csv", NewTable);
  const std::string Text = Own.FingerprintsText();
  // The heading line is cut off before comparing. The -2 table comes first because '-' sorts
  // before '.' in byte order.
  EXPECT_EQ(Text.substr(Text.find('\n') + 1), drill::FingerprintOf(NewTable) + " итоги-класса-2.csv\n" +
                                                   drill::FingerprintOf(Written) + " итоги-класса.csv\n");
  const std::vector<TRecordFile> Next = {
      {"итоги-класса.csv", Written}, {"итоги-класса-2.csv", NewTable}, {FingerprintsName, Text}};
  // The text just produced serves as the next run's list: the first table still matches it, so its
  // name is given again although the new bytes differ.
  EXPECT_EQ(TOwnTables(Next).PlaceFor("итоги-класса", "другая").Name, "итоги-класса.csv");
}

struct TNameCase {
  const char* Name;
  bool IsTable;
};

class TableNames : public ::testing::TestWithParam<TNameCase> {};

TEST_P(TableNames, AreTheStemWithANumberAfterTheFirst) {
  EXPECT_EQ(IsTableOf("итоги-класса", GetParam().Name), GetParam().IsTable) << GetParam().Name;
}

// A number is accepted only in the form the program would write: 2 and 17 pass, while 02, an empty
// number and 2a do not. A copy with words after the stem is therefore not taken for a table.
INSTANTIATE_TEST_SUITE_P(
    EveryName, TableNames,
    ::testing::Values(TNameCase{"итоги-класса.csv", true}, TNameCase{"итоги-класса-2.csv", true},
                      TNameCase{"итоги-класса-17.csv", true}, TNameCase{"итоги-класса-02.csv", false},
                      TNameCase{"итоги-класса-.csv", false}, TNameCase{"итоги-класса-2a.csv", false},
                      TNameCase{"итоги-класса (копия).csv", false}, TNameCase{"итоги-класса.txt", false},
                      TNameCase{"итоги-классаX.csv", false}, TNameCase{"итоги-класс.csv", false}));

}  // namespace

// SPDX-License-Identifier: MIT
#include "results_text.h"

namespace drill::results {
namespace {

// Puts together the sentences about saved and unsaved results from typed errors and table counts.
// Both language versions of a phrase are built first and one is then picked, so each wording needs
// its Russian and English side by side. The reason for a folder error is worded in one place and
// shared by the result screen's line and the class table's failure.
std::string Say(TLanguage Language, const std::string& Russian, const std::string& English) {
  return Language == TLanguage::Russian ? Russian : English;
}

std::string RussianCount(int N, const char* One, const char* Few, const char* Many) {
  const int Tens = N % 100;
  const int Units = N % 10;
  // The last two digits go first, since 11 to 14 take Many whatever their last digit: 1 and 21
  // take One, 3 and 22 take Few, 5, 12 and 112 take Many.
  const char* Word = (Tens >= 11 && Tens <= 14) ? Many : Units == 1 ? One : (Units >= 2 && Units <= 4) ? Few : Many;
  return std::to_string(N) + " " + Word;
}

std::string EnglishCount(int N, const char* One, const char* Many) { return std::to_string(N) + " " + (N == 1 ? One : Many); }

// Gives the reason without a full stop; both callers add their own.
std::string WhyText(const TFolderError& Error, const std::string& Folder, TLanguage L) {
  const std::string Ru = "«" + Folder + "»";
  const std::string En = "'" + Folder + "'";
  switch (Error.Fault) {
    case TFolderFault::NoFolder: return Say(L, "нет папки " + Ru, "there is no folder " + En);
    case TFolderFault::NotAFolder: return Say(L, Ru + " — не папка", En + " is not a folder");
    case TFolderFault::NoPermission: return Say(L, "нет права записи в папку " + Ru, "no permission to write in " + En);
    case TFolderFault::DiskFull: return Say(L, "диск заполнен", "the disk is full");
    case TFolderFault::NoAnswer: return Say(L, "папка " + Ru + " не отвечает", "the folder " + En + " does not answer");
    // These three have no wording of their own and fall through to the system's error number
    // below.
    case TFolderFault::None:
    case TFolderFault::Exists:
    case TFolderFault::Other: break;
  }
  return Say(L, "ошибка записи " + std::to_string(Error.Code), "write error " + std::to_string(Error.Code));
}

}  // namespace

std::string NotSavedLine(const TFolderError& Error, const std::string& Folder) {
  return "Результат не сохранён: " + WhyText(Error, Folder, TLanguage::Russian) + ".";
}

std::string ClassTableSummary(const TClassTable& Table, const std::string& TablePath, TLanguage L) {
  std::string Text;
  // With no runs there is no period to tell, so the dates are left out. An empty TablePath drops
  // the "Table ...: " opening in both cases.
  if (Table.Runs == 0)
    Text = (TablePath.empty() ? "" : Say(L, "Таблица ", "Table ") + TablePath + ": ") +
           Say(L, "записей нет.", "no records.");
  else
    Text = (TablePath.empty() ? "" : Say(L, "Таблица ", "Table ") + TablePath + ": ") +
           Say(L,
               RussianCount(Table.Runs, "сеанс", "сеанса", "сеансов") + ", " +
                   RussianCount(Table.Pupils, "ученик", "ученика", "учеников") + ", с " + Table.From + " по " +
                   Table.To + ".",
               EnglishCount(Table.Runs, "run", "runs") + " of " +
                   EnglishCount(Table.Pupils, "pupil", "pupils") + ", from " + Table.From + " to " + Table.To + ".");
  Text += "\n";
  // Skipped files are listed even when no run was counted, which then explains an empty table.
  for (const TSkipped& Skipped : Table.Skipped)
    Text += Say(L, "Пропущен файл ", "Skipped ") + Skipped.Name + ": " + Skipped.Why + ".\n";
  return Text;
}

std::string ClassTableFailure(const TFolderError& Error, const std::string& Folder, TLanguage L) {
  return Say(L, "Таблицу класса не удалось составить: ", "The class table could not be made: ") +
         WhyText(Error, Folder, L) + ".";
}

}  // namespace drill::results

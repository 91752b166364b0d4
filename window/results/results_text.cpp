// SPDX-License-Identifier: MIT
#include "results_text.h"

#include <utility>

#include "results_folder_path.h"

namespace drill::results {
namespace {

// Both texts are built before one is chosen, so the arguments must be valid in either language. A
// language other than Russian gets the English text.
std::string Say(TLanguage Language, const std::string& Russian, const std::string& English) {
  return Language == TLanguage::Russian ? Russian : English;
}

// The last two digits are looked at first, as 11 to 14 break the rule of the last digit: 21 takes
// One and 22 takes Few, but 11 and 112 take Many, as do 0 and 5.
std::string RussianCount(int N, const char* One, const char* Few, const char* Many) {
  const int Tens = N % 100;
  const int Units = N % 10;
  const char* Word = (Tens >= 11 && Tens <= 14) ? Many : Units == 1 ? One : (Units >= 2 && Units <= 4) ? Few : Many;
  return std::to_string(N) + " " + Word;
}

// Zero takes the plural, as in "0 runs".
std::string EnglishCount(int N, const char* One, const char* Many) { return std::to_string(N) + " " + (N == 1 ? One : Many); }

// The folder a folder is made in, and the folder's own name, by the last separator of its full path.
std::pair<std::string, std::string> SplitFolder(const std::string& Folder) {
  const std::size_t Last = Folder.find_last_of(FolderSeparators);
  // With no separator there is no folder above to name, so both halves are the whole path.
  if (Last == std::string::npos) return {Folder, Folder};
  const std::string Above = Folder.substr(0, Last);
  // The root keeps its separator: "/" and "D:\".
  const bool Root = Above.empty() || (Above.size() == 2 && Above[1] == ':');
  // "/итоги" has an empty part above and gives "/" with "итоги"; "D:\итоги" has "D:" above and
  // gives "D:\". Without the separator the first would name nothing and the second a drive without
  // its root. Deeper down it is dropped: "/класс/итоги" gives "/класс".
  return {Root ? Folder.substr(0, Last + 1) : Above, Folder.substr(Last + 1)};
}

// Gives a clause without a capital or a full stop, since each caller puts it after a colon and
// closes the sentence itself. It does not tell success from failure: None gets a reason too, so
// callers ask only once a write has failed. Error.Code is left out of the text.
std::string WhyText(const TFolderError& Error, const std::string& Folder, TLanguage L) {
  const std::string Ru = "«" + Folder + "»";
  const std::string En = "'" + Folder + "'";
  switch (Error.Fault) {
    case TFolderFault::NoFolder: return Say(L, "нет папки " + Ru, "there is no folder " + En);
    // MakeFolder makes one level only, so the message names the missing folder above, the one that
    // has to be made by hand.
    case TFolderFault::NoFolderAbove: {
      const auto [Above, Name] = SplitFolder(Folder);
      return Say(L, "нет папки «" + Above + "», в которой создаётся папка «" + Name + "»",
                 "there is no folder '" + Above + "' to make the folder '" + Name + "' in");
    }
    case TFolderFault::NotAFolder: return Say(L, Ru + " — не папка", En + " is not a folder");
    case TFolderFault::NoPermission: return Say(L, "нет права записи в папку " + Ru, "no permission to write in " + En);
    case TFolderFault::ReadOnly:
      return Say(L, "нет права записи в папку " + Ru + ": она открыта только для чтения",
                 "no permission to write in " + En + ": it is read-only");
    case TFolderFault::DiskFull:
      return Say(L, "нет места на диске с папкой " + Ru, "there is no room left on the disk of " + En);
    // The writer sets this fault itself when its deadline passes; the write may still land, and
    // SavedLateLine then takes this line's place.
    case TFolderFault::NoAnswer: return Say(L, "папка " + Ru + " не отвечает", "the folder " + En + " does not answer");
    case TFolderFault::NotAvailable:
      return Say(L, "папка " + Ru + " не отвечает или недоступна",
                 "the folder " + En + " does not answer or is not available");
    case TFolderFault::NameTooLong:
      return Say(L, "путь к папке " + Ru + " слишком длинный", "the path of " + En + " is too long");
    case TFolderFault::BadName:
      return Say(L, "папка " + Ru + " не принимает такое имя файла", "the folder " + En + " refuses the file's name");
    // WriteRecordOnce passes Exists on only after MostNames numbered names were all taken, since a
    // single taken name just leads to the next number.
    case TFolderFault::Exists:
      return Say(L, "в папке " + Ru + " заняты все имена для этой записи",
                 "every name for this record is taken in " + En);
    case TFolderFault::Busy:
      return Say(L, "файл в папке " + Ru + " занят другой программой", "another program holds a file in " + En);
    case TFolderFault::NoResources:
      return Say(L, "не хватило памяти компьютера для записи в папку " + Ru,
                 "the computer ran out of memory to write in " + En);
    case TFolderFault::Unsupported:
      return Say(L, "папка " + Ru + " не поддерживает нужных для записи действий с файлами",
                 "the folder " + En + " does not support what writing a file needs");
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a fault is added. These two fall through to the general sentence below.
    case TFolderFault::None:
    case TFolderFault::Other: break;
  }
  return Say(L, "система не дала записать файл в папку " + Ru, "the system refused to write a file in " + En);
}

}  // namespace

std::string NotSavedLine(const TFolderError& Error, const std::string& Folder) {
  return "Результат не сохранён: " + WhyText(Error, Folder, TLanguage::Russian) + ".";
}

std::string SavedLateLine(const std::string& Folder) {
  return "Результат сохранён: папка «" + Folder + "» ответила с опозданием.";
}

std::string ClassTableSummary(const TClassTable& Table, const std::string& TablePath, TLanguage L) {
  std::string Text;
  // With no runs there are no dates to give, so From and To are left out. An empty TablePath drops
  // the "Table …: " opening in both branches, and the text then starts with the counts. With 21
  // runs of 3 pupils the Russian line counts "21 сеанс, 3 ученика".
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
  // Skipped files are listed even when no run was counted, which is when the reasons matter most.
  // Each takes a line of its own, and the text ends with a line break either way.
  for (const TSkipped& Skipped : Table.Skipped)
    Text += Say(L, "Пропущен файл ", "Skipped ") + Skipped.Name + ": " + Skipped.Why + ".\n";
  return Text;
}

// Folder is the one the fault is about, since WhyText names it in the reason.
std::string ClassTableFailure(const TFolderError& Error, const std::string& Folder, TLanguage L) {
  return Say(L, "Таблицу класса не удалось составить: ", "The class table could not be made: ") +
         WhyText(Error, Folder, L) + ".";
}

// Differs from ClassTableFailure in its opening only; the reasons are shared, so a change in
// WhyText reaches both and the result screen too.
std::string PupilTableFailure(const TFolderError& Error, const std::string& Folder, TLanguage L) {
  return Say(L, "Таблицу по ученикам не удалось записать: ", "The table by pupil could not be written: ") +
         WhyText(Error, Folder, L) + ".";
}

}  // namespace drill::results

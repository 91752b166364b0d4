// SPDX-License-Identifier: MIT
// Plays a teacher's set on the Windows program, through window messages, from a folder with Cyrillic letters and
// spaces in its path: the set beside the program, saved by Notepad as "Unicode", then a second set named on the
// command line, saved as "ANSI", which wins over the one beside the program. The first names a results folder
// beside it, not made yet, which the program makes and which gets each run's record, an unfinished one when the
// window is closed during a task; the second one in a folder that is missing too, which the result screen says in
// one more line, with the missing folder's full path. The teacher's folder is made
// where an earlier run that failed left one behind, whose files must go first; at the end it holds this run's files
// alone.
//
// Usage: play-a-teachers-set [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "csv_text.h"
#include "drill_window.h"
#include "exercise_file.h"
#include "exercise_on_screen.h"
#include "program_beside.h"
#include "run_record.h"
#include "teacher_folder.h"
#include "win32_text.h"

namespace {

// Three tasks a run from four exercises; the statements and the output carry Cyrillic letters, as a teacher's do,
// and the programs a comment and an empty line, shown as they stand.
std::string TeachersSet(const std::string& Topic, const std::string& Results) {
  std::string Set = "# Задания для 8 класса\nТема: " + Topic + "\nЗаданий в сеансе: 3\nИтоги: " + Results + "\n";
  const char* Conditions[] = {"a>b", "a<b", "a=b", "a<>b"};
  for (int N = 1; N <= 4; ++N)
    Set += "\nЗадание " + std::to_string(N) + "\nУсловие: Сравните числа a и b, случай " + std::to_string(N) +
           ":\nУсловие: выведите «да» или «нет».\nПрограмма:\nprogram zadacha;\n  var a,b:integer;\n\nBEGIN\n"
           "{ ввод }\nreadln(a,b);\nif " + Conditions[N - 1] + " then writeln('да')\nelse writeln('нет')\nEND.\n";
  return Set;
}

drill::TExerciseSet SetOf(const std::string& Bytes) {
  const drill::TExerciseFile File = drill::ReadExerciseFile(Bytes, drill::TFileOrigin::Named);
  Check(File.Set.has_value(), "the test's own set does not pass the check");
  return *File.Set;
}

void Expect(HWND Label, const std::string& Text) {
  const std::wstring Shows = TDrillWindow::Text(Label);
  Check(Shows == WideFromUtf8(Text.c_str()), "a label reads " + Shown(Shows) + " instead of \"" + Text + "\"");
}

// Plays every task of the run: those numbered in GiveUp with Esc, the others by typing each hidden character.
void PlayRun(const TDrillProcess& Drill, const drill::TExerciseSet& Set, int GiveUp, const char* GradeLine) {
  const TDrillWindow Window(Drill.Form(), Drill.ThreadId());
  int Before = 0;
  for (int Task = 1; Task <= Set.TasksPerRun; ++Task) {
    if (Task > 1) Window.WaitUntil("the next task", [&] { return !TDrillWindow::Visible(Window.Label5); });
    const TExerciseOnScreen Exercise = ReadExercise(Window, Set);
    Check(Exercise.Kind != Before, "a task repeats exercise " + std::to_string(Before));
    Before = Exercise.Kind;
    std::printf("  task %d: exercise %d, %zu blanks\n", Task, Exercise.Kind, Exercise.Blanks.size());
    if (Task == GiveUp) {
      Window.PressEscape();
    } else {
      for (const TBlank& Blank : Exercise.Blanks) {
        Window.Select(Blank.Cell);
        Window.Type(Blank.Hidden);
      }
    }
    Window.WaitUntil("the verdict", [&] { return Window.VerdictShown(); });
    Expect(Window.Label5, Task == GiveUp ? "Ошибка !!" : "Правильно !");
  }
  Window.WaitUntil("the result screen", [&] { return !TDrillWindow::Visible(Window.Grid); });
  Expect(Window.Label2, "Всего заданий  3");
  Expect(Window.Label3, std::string("Всего ошибок   ") + (GiveUp ? "1" : "0"));
  Expect(Window.Label4, GradeLine);
}

// What a run that failed half-way leaves behind: the folder with a copy of the program and another lesson's set.
void LeaveBehind(const std::wstring& Folder, const std::wstring& Program) {
  CreateDirectoryW(Folder.substr(0, Folder.rfind(L'\\')).c_str(), nullptr);
  CreateDirectoryW(Folder.c_str(), nullptr);
  Check(CopyFileW(Program.c_str(), (Folder + L"\\pascal-drill.exe").c_str(), FALSE) != FALSE,
        "cannot leave a copy of the program in " + Utf8FromWide(Folder));
  const HANDLE File = CreateFileW((Folder + WideFromUtf8("\\урок 1.txt")).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  Check(File != INVALID_HANDLE_VALUE, "cannot leave a file in " + Utf8FromWide(Folder));
  CloseHandle(File);
}

// The records in the folder, each read back: its line of data by the header's names.
std::vector<std::vector<std::string>> Records(const std::wstring& Folder) {
  std::vector<std::vector<std::string>> Found;
  WIN32_FIND_DATAW File{};
  const HANDLE Search = FindFirstFileW((Folder + L"\\*.csv").c_str(), &File);
  if (Search == INVALID_HANDLE_VALUE) return Found;
  do {
    const HANDLE Handle = CreateFileW((Folder + L"\\" + File.cFileName).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    std::string Bytes(File.nFileSizeLow, '\0');
    DWORD Got = 0;
    ReadFile(Handle, Bytes.data(), File.nFileSizeLow, &Got, nullptr);
    CloseHandle(Handle);
    const auto Lines = drill::results::ParseCsv(Bytes);
    Check(Lines && Lines->size() == 2 && Lines->back().size() == Lines->front().size(),
          "a record is not whole: " + Utf8FromWide(File.cFileName));
    Found.push_back(Lines->back());
  } while (FindNextFileW(Search, &File));
  FindClose(Search);
  return Found;
}

// A results folder and the records in it, as this run or an earlier one that failed left it.
void RemoveFolder(const std::wstring& Folder) {
  WIN32_FIND_DATAW File{};
  const HANDLE Search = FindFirstFileW((Folder + L"\\*").c_str(), &File);
  do {
    if (!(File.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileW((Folder + L"\\" + File.cFileName).c_str());
  } while (Search != INVALID_HANDLE_VALUE && FindNextFileW(Search, &File));
  if (Search != INVALID_HANDLE_VALUE) FindClose(Search);
  RemoveDirectoryW(Folder.c_str());
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  try {
    const std::wstring FolderName = WideFromUtf8("Папка учителя");
    LeaveBehind(TTeacherFolder::PathOf(FolderName), Program);
    const TTeacherFolder Folder(Program, FolderName);
    std::printf("folder: %s\n", Utf8FromWide(Folder.Path()).c_str());

    const std::string Beside = TeachersSet("Паскаль: ветвления.", "итоги 8 класса");
    Folder.WriteUtf16(L"exercises.txt", Beside);
    const std::wstring Results = Folder.Path() + WideFromUtf8("\\итоги 8 класса");
    RemoveFolder(Results);
    std::printf("the set beside the program, in UTF-16, with its results folder beside it, not made yet\n");
    {
      TDrillProcess Drill(Folder.Program(), {}, WideFromUtf8("Исправление ошибок. Паскаль: ветвления."));
      PlayRun(Drill, SetOf(Utf16Bytes(Beside)), 0, "Ваша оценка 9");
      const TDrillWindow Window(Drill.Form(), Drill.ThreadId());
      Window.WaitUntil("the run's record", [&] { return !Records(Results).empty(); });
      Check(!TDrillWindow::Visible(Window.NotSaved), "a line under the result of a record saved");
      Drill.Close();
    }
    {
      TDrillProcess Drill(Folder.Program(), {}, WideFromUtf8("Исправление ошибок. Паскаль: ветвления."));
      Drill.Close();
    }
    {
      const auto Written = Records(Results);
      Check(Written.size() == 2, "not one record a run: " + std::to_string(Written.size()));
      int Finished = 0;
      for (const std::vector<std::string>& Fields : Written) {
        Check(Fields[drill::results::FileColumn] == "exercises.txt", "the record names " + Fields[drill::results::FileColumn]);
        Check(Fields[drill::results::TopicColumn] == "Паскаль: ветвления.", "the record's topic");
        if (Fields[drill::results::StateColumn] == "завершён") {
          ++Finished;
          Check(Fields[drill::results::GradeColumn] == "9" && Fields[drill::results::TasksColumn] == "3",
                "the finished run's record");
        } else {
          Check(Fields[drill::results::StateColumn] == "не завершён" && Fields[drill::results::TasksColumn] == "0",
                "the record of a run closed during its first task");
        }
      }
      Check(Finished == 1, "no record of the finished run");
      RemoveFolder(Results);
      std::printf("  a record of the run, and one marked unfinished for the window closed during its task\n");
    }

    const std::string Named = TeachersSet("Паскаль: ветвления, урок 2", "нет такой папки\\итоги");
    const std::wstring Path = Folder.WriteWindows1251(WideFromUtf8("урок 2 ветвления.txt"), Named);
    std::printf("a set named on the command line, in Windows-1251\n");
    {
      TDrillProcess Drill(Folder.Program(), L"\"" + Path + L"\"",
                          WideFromUtf8("Исправление ошибок. Паскаль: ветвления, урок 2"));
      PlayRun(Drill, SetOf(Windows1251Bytes(Named)), 2, "Ваша оценка 6");
      const TDrillWindow Window(Drill.Form(), Drill.ThreadId());
      Window.WaitUntil("the line of a record not saved", [&] { return TDrillWindow::Visible(Window.NotSaved); },
                       10000);
      const std::string Line = "Результат не сохранён: нет папки «" + Utf8FromWide(Folder.Path()) +
                               "\\нет такой папки», в которой создаётся папка «итоги».";
      Check(TDrillWindow::Text(Window.NotSaved) == WideFromUtf8(Line.c_str()),
            "the line reads " + Shown(TDrillWindow::Text(Window.NotSaved)));
      const RECT Grade = Window.Bounds(Window.Label4);
      const RECT Below = Window.Bounds(Window.NotSaved);
      // Left, top, width and height.
      Check(Below.left == Grade.left && Below.top >= Grade.top + Grade.bottom,
            "the line is not under the result");
      Expect(Window.Label4, "Ваша оценка 6");
      std::printf("  a results folder in a missing folder: one more line under the result\n");
      Drill.Close();
    }
    // The program writes nothing beside itself, and the folder holds this run's files alone.
    const std::vector<std::wstring> Files = Folder.Files();
    const std::vector<std::wstring> Written = {L"exercises.txt", L"pascal-drill.exe",
                                               Path.substr(Path.rfind(L'\\') + 1)};
    std::wstring Listed;
    for (const std::wstring& Name : Files) Listed += L" " + Name;
    Check(Files == Written, "the folder holds" + Utf8FromWide(Listed));
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    return 1;
  }
  std::printf("a teacher's sets played to the result screen\n");
  return 0;
}

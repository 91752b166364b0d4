// SPDX-License-Identifier: MIT
// Plays a teacher's set on the Windows program, through window messages, from a folder with Cyrillic letters and
// spaces in its path: the set beside the program, saved by Notepad as "Unicode", then a second set named on the
// command line, saved as "ANSI", which wins over the one beside the program.
//
// Usage: play-a-teachers-set [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <string>

#include "drill_window.h"
#include "exercise_file.h"
#include "exercise_on_screen.h"
#include "program_beside.h"
#include "teacher_folder.h"
#include "win32_text.h"

namespace {

// Three tasks a run from four exercises; the statements and the output carry Cyrillic letters, as a teacher's do,
// and the programs a comment and an empty line, shown as they stand.
std::string TeachersSet(const std::string& Topic) {
  std::string Set = "# Задания для 8 класса\nТема: " + Topic + "\nЗаданий в сеансе: 3\n";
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

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  try {
    const TTeacherFolder Folder(Program, WideFromUtf8("Папка учителя"));
    std::printf("folder: %s\n", Utf8FromWide(Folder.Path()).c_str());

    const std::string Beside = TeachersSet("Паскаль: ветвления.");
    Folder.WriteUtf16(L"exercises.txt", Beside);
    std::printf("the set beside the program, in UTF-16\n");
    {
      TDrillProcess Drill(Folder.Program(), {}, WideFromUtf8("Исправление ошибок. Паскаль: ветвления."));
      PlayRun(Drill, SetOf(Utf16Bytes(Beside)), 0, "Ваша оценка 9");
      Drill.Close();
    }

    const std::string Named = TeachersSet("Паскаль: ветвления, урок 2");
    const std::wstring Path = Folder.WriteWindows1251(WideFromUtf8("урок 2 ветвления.txt"), Named);
    std::printf("a set named on the command line, in Windows-1251\n");
    {
      TDrillProcess Drill(Folder.Program(), L"\"" + Path + L"\"",
                          WideFromUtf8("Исправление ошибок. Паскаль: ветвления, урок 2"));
      PlayRun(Drill, SetOf(Windows1251Bytes(Named)), 2, "Ваша оценка 6");
      Drill.Close();
    }
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    return 1;
  }
  std::printf("a teacher's sets played to the result screen\n");
  return 0;
}

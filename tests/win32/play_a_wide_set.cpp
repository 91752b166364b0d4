// SPDX-License-Identifier: MIT
// Plays a set of the widest and longest programs a teacher may write on the Windows program, maximised on a screen
// of 1024 x 768: the grid grown to its 40 x 20 cells, every one of them in view without scrolling, also to a screen
// reader, and the verdict right of the grid, clear of it.
//
// Usage: play-a-wide-set [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

#include "accessible_reader.h"
#include "controls.h"
#include "drill_window.h"
#include "exercise_file.h"
#include "exercise_on_screen.h"
#include "form_layout.h"
#include "layout_color.h"
#include "program_beside.h"
#include "screen_picture.h"
#include "teacher_folder.h"
#include "win32_text.h"

namespace layout = drill::layout;

namespace {

constexpr int Cols = drill::GridColumns;
constexpr int Rows = drill::GridRows;
// 40 characters, the widest line a program may have, in each of its 20 lines.
const std::string Line = " writeln('Квадрат числа:', x*x:10, y:8);";

std::string WideSet() {
  std::string Set = "Тема: Паскаль: длинные строки\nЗаданий в сеансе: 1\nЗадание\nУсловие: Сорок клеток и двадцать "
                    "строк.\nПрограмма:\n";
  for (int Row = 0; Row < Rows; ++Row) Set += Line + "\n";
  return Set;
}

// Prints the four fields as they stand. For a box from Window.Bounds the last two are a width and
// a height; for one from GetClientRect or Reader.Location they are the right and bottom edges.
std::string Shown(const RECT& Box) {
  return "(" + std::to_string(Box.left) + ", " + std::to_string(Box.top) + ", " + std::to_string(Box.right) + ", " +
         std::to_string(Box.bottom) + ")";
}

void CheckEveryCellInView(const TDrillWindow& Window) {
  // Bounds gives the grid's place in the form's client area, with its width in right and its
  // height in bottom. An edge is therefore always a sum, such as Grid.left + Grid.right.
  const RECT Grid = Window.Bounds(Window.Grid);
  // The 2 is one pixel of border at either side, the same border that puts the first cell 1 pixel
  // in from the grid's corner below.
  const layout::TBounds Grown{layout::GridBounds.Left, layout::GridBounds.Top, Cols * layout::GridColWidth + 2,
                              Rows * layout::GridRowHeight + 2};
  Check(Grid.left == Grown.Left && Grid.top == Grown.Top && Grid.right == Grown.Width && Grid.bottom == Grown.Height,
        "the grid is at " + Shown(Grid) + ", not as large as its 40 x 20 cells");
  RECT Client{};
  GetClientRect(Window.Form, &Client);
  Check(Client.right >= Grid.left + Grid.right && Client.bottom >= Grid.top + Grid.bottom,
        "the maximised window's client area " + Shown(Client) + " does not hold the grid");
  // The last cell made current, the grid has no need to scroll: it shows every cell from the first.
  Window.Select({Cols - 1, Rows - 1});
  Check(Window.TopLeft() == TCell{0, 0}, "the grid scrolled to " + ::Shown(Window.TopLeft()) + " for its last cell");

  RECT OnScreen{};
  // A reader is given places in screen coordinates, so the cells are measured from the grid's
  // window rectangle and not from Bounds.
  GetWindowRect(Window.Grid, &OnScreen);
  const TAccessibleReader Reader(Window.Grid);
  // The first, middle and last column of each row, 0, 20 and 39, stand for the rest.
  for (int Row = 0; Row < Rows; ++Row)
    for (int Col : {0, Cols / 2, Cols - 1}) {
      // Child ids run row by row from 1: cell {0, 0} is 1, {20, 0} is 21 and the last, {39, 19},
      // is 19 * 40 + 39 + 1 = 800.
      const long Id = Row * Cols + Col + 1;
      const std::string Where = "the reader's cell " + ::Shown(TCell{Col, Row});
      Check(!(Reader.State(Id) & (STATE_SYSTEM_OFFSCREEN | STATE_SYSTEM_INVISIBLE)), Where + " is off screen");
      const RECT At = Reader.Location(Id);
      const LONG Left = OnScreen.left + 1 + Col * layout::GridColWidth;
      const LONG Top = OnScreen.top + 1 + Row * layout::GridRowHeight;
      Check(At.left == Left && At.top == Top && At.right == Left + layout::GridColWidth &&
                At.bottom == Top + layout::GridRowHeight,
            Where + " is at " + Shown(At));
    }
}

// In the restored window, smaller than the grown grid, the client area scrolls to the grid's last cells.
void CheckClientAreaScrollsToTheGridsEnd(const TDrillWindow& Window) {
  SendMessageW(Window.Form, WM_SYSCOMMAND, SC_RESTORE, 0);
  Check(!IsZoomed(Window.Form), "the window cannot be restored");
  RECT Client{};
  GetClientRect(Window.Form, &Client);
  // Measured anew at each call, because scrolling the client area moves the grid's window within
  // it.
  const auto GridEnd = [&] {
    const RECT Grid = Window.Bounds(Window.Grid);
    return POINT{Grid.left + Grid.right, Grid.top + Grid.bottom};
  };
  // The grid must reach past the window both ways, or the scrolling below would prove nothing.
  Check(GridEnd().x > Client.right && GridEnd().y > Client.bottom, "the restored window holds the whole grid");
  // SB_BOTTOM has the same value as SB_RIGHT, so it asks for the far end in both directions.
  SendMessageW(Window.Form, WM_VSCROLL, SB_BOTTOM, 0);
  SendMessageW(Window.Form, WM_HSCROLL, SB_BOTTOM, 0);
  const POINT End = GridEnd();
  // The end must lie inside the client area: above 0, so that the grid is not scrolled out of
  // sight, and no further than the right and bottom edges.
  Check(End.x > 0 && End.x <= Client.right && End.y > 0 && End.y <= Client.bottom,
        "scrolled to its end, the client area shows the grid's end at " + std::to_string(End.x) + ", " +
            std::to_string(End.y) + " past " + Shown(Client));
  // The verdict is checked later in the maximised window, against unscrolled places, so the window
  // is put back and the grid must return to its place in the layout.
  SendMessageW(Window.Form, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  Check(IsZoomed(Window.Form) != FALSE, "the window cannot be maximised again");
  const RECT Grid = Window.Bounds(Window.Grid);
  Check(Grid.left == layout::GridBounds.Left && Grid.top == layout::GridBounds.Top,
        "maximised again, the grid is at " + Shown(Grid));
}

void CheckVerdictBesideTheGrid(const TDrillWindow& Window) {
  const RECT Grid = Window.Bounds(Window.Grid);
  const RECT Verdict = Window.Bounds(Window.Label5);
  // The distance between grid and verdict in the layout, before the grid grows. It must be kept:
  // if the layout's grid ended at 300 with the verdict at 310, a grid grown to end at 600 would
  // need the verdict at 610.
  const int Gap = layout::Label5Position.Left - (layout::GridBounds.Left + layout::GridBounds.Width);
  Check(Verdict.left == Grid.left + Grid.right + Gap && Verdict.top == layout::Label5Position.Top,
        "the verdict is at " + Shown(Verdict));
  RECT Client{};
  GetClientRect(Window.Form, &Client);
  Check(Verdict.left + Verdict.right <= Client.right, "the verdict " + Shown(Verdict) + " is past the window");
  // Drawn where it stands, and nothing of its yellow on the grid.
  const COLORREF Yellow = ToColor(layout::VerdictFont.Color);
  // Painting may come after the label is shown, so a new picture is taken at each try until the
  // colour appears.
  Window.WaitUntil("the verdict drawn", [&] {
    return TScreenPicture(Window.Form).Count(Yellow, Verdict) > 20;
  });
  // Covers the full height of the client area from its left edge to the grid's right edge. It
  // comes after the wait, as a count of 0 before the verdict is painted would mean nothing.
  Check(TScreenPicture(Window.Form).Count(Yellow, {0, 0, Grid.left + Grid.right, Client.bottom}) == 0,
        "the verdict's colour is drawn over the grid");
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  // Done before the try block, so that the objects made inside it, the COM readers among them, are
  // gone before either CoUninitialize runs.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  try {
    const TTeacherFolder Folder(Program, WideFromUtf8("Длинные строки"));
    const std::string Set = WideSet();
    Folder.WriteUtf16(L"exercises.txt", Set);
    // The same text is parsed here too, to give ReadExercise the set that the screen is compared
    // with.
    const drill::TExerciseFile File = drill::ReadExerciseFile(Utf16Bytes(Set), drill::TFileOrigin::Named);
    Check(File.Set.has_value(), "the test's own set does not pass the check");

    // Started without arguments, the program has to find exercises.txt in its own folder.
    TDrillProcess Drill(Folder.Program(), {}, WideFromUtf8("Исправление ошибок. Паскаль: длинные строки"));
    const TDrillWindow Window(Drill.Form(), Drill.ThreadId());
    Check(IsZoomed(Window.Form) != FALSE, "the window did not open maximised");
    const TExerciseOnScreen Exercise = ReadExercise(Window, *File.Set);
    Check(Exercise.Blanks.size() == static_cast<std::size_t>(Rows), "not a blank in every one of the 20 lines");
    CheckEveryCellInView(Window);
    std::printf("the grid of 40 x 20 cells, every one in view and at its place for a screen reader\n");
    CheckClientAreaScrollsToTheGridsEnd(Window);
    std::printf("restored, the window scrolls to the grid's end\n");

    // The verdict is awaited only after the hidden character of every blank has been typed into
    // its cell.
    for (const TBlank& Blank : Exercise.Blanks) {
      Window.Select(Blank.Cell);
      Window.Type(Blank.Hidden);
    }
    Window.WaitUntil("the verdict", [&] { return Window.VerdictShown(); });
    Check(TDrillWindow::Text(Window.Label5) == WideFromUtf8("Правильно !"), "the verdict is not \"Правильно !\"");
    // Needs the verdict on show, as it looks for its colour, and the window maximised, as it
    // compares with the layout's places.
    CheckVerdictBesideTheGrid(Window);
    std::printf("every blank restored: the verdict right of the grid, clear of it\n");
    Drill.Close();
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    CoUninitialize();
    return 1;
  }
  CoUninitialize();
  return 0;
}

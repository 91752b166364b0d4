// SPDX-License-Identifier: MIT
// Plays the Windows program from outside, as its student would, through window messages: two whole runs, the first
// with every blank restored, the second given up with Esc, checking what the window shows at every step.
//
// Usage: play-two-runs [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "drill_window.h"
#include "exercise_on_screen.h"
#include "fonts.h"
#include "form_layout.h"
#include "layout_color.h"
#include "program_beside.h"
#include "screen_picture.h"
#include "win32_text.h"

namespace layout = drill::layout;

namespace {

// How long a verdict stays up before the program moves on; the limits below are derived from it.
constexpr DWORD PauseMs = layout::PauseMilliseconds;
// A timer tick never comes early; what comes late is the test's own polling and a busy machine.
constexpr DWORD EarliestEndOfPauseMs = PauseMs - 50;
// How long after the verdict the second run sends Esc.
constexpr DWORD EscapeIntoPauseMs = 600;
// Lies between the two possible ends. With a pause of 2000 ms the limit is 2450: an undisturbed
// pause ends near 2000, one restarted by Esc 600 ms into it near 2600. That leaves 450 ms for late
// polling and 150 ms below the restarted end.
constexpr DWORD LatestEndOfPauseMs = PauseMs + EscapeIntoPauseMs - 150;

const std::wstring Correct = WideFromUtf8("Правильно !");
const std::wstring Wrong = WideFromUtf8("Ошибка !!");

// Flushes after each line, so that the last step reached is on the output even when a later one
// hangs and stdout is a pipe.
void Step(const std::string& Text) { std::printf("  %s\n", Text.c_str()); std::fflush(stdout); }

// Compares the position alone, for labels whose size follows their text.
void CheckBounds(const TDrillWindow& Window, HWND Control, const char* Name, layout::TPoint At) {
  const RECT Box = Window.Bounds(Control);
  Check(Box.left == At.Left && Box.top == At.Top, std::string(Name) + " is at (" + std::to_string(Box.left) + ", " +
                                                      std::to_string(Box.top) + ") instead of (" +
                                                      std::to_string(At.Left) + ", " + std::to_string(At.Top) + ")");
}

// Checks the position first, then the size, which Bounds returns in right and bottom.
void CheckSize(const TDrillWindow& Window, HWND Control, const char* Name, layout::TBounds Expected) {
  CheckBounds(Window, Control, Name, {Expected.Left, Expected.Top});
  const RECT Box = Window.Bounds(Control);
  Check(Box.right == Expected.Width && Box.bottom == Expected.Height,
        std::string(Name) + " is " + std::to_string(Box.right) + " x " + std::to_string(Box.bottom) + " instead of " +
            std::to_string(Expected.Width) + " x " + std::to_string(Expected.Height));
}

void CheckText(HWND Control, const char* Name, const std::wstring& Expected) {
  const std::wstring Text = TDrillWindow::Text(Control);
  Check(Text == Expected, std::string(Name) + " reads " + Shown(Text) + " instead of " + Shown(Expected));
}

// Waits until the screen shows at least Least pixels of the colour within the control; painting follows the
// program's events when it has nothing else to do.
void CheckColor(const TDrillWindow& Window, HWND Control, const char* What, layout::TRgb Color, int Least) {
  int Found = 0;
  // Each poll takes a new picture of the form, so paint that arrives late is counted on a later
  // round.
  Window.WaitUntil(What, [&] {
    Found = TScreenPicture(Window.Form).Count(ToColor(Color), Window.Bounds(Control));
    return Found >= Least;
  });
}

// A label is as wide as its text and as high as a line of its font.
void CheckSizedToText(const TDrillWindow& Window, HWND Label, const char* Name, const layout::TFontSpec& Spec) {
  // The expected size is measured here with the same font specification rather than written down,
  // so it follows the fonts installed on the machine.
  const std::wstring Text = TDrillWindow::Text(Label);
  const HDC Dc = GetDC(nullptr);
  const HFONT Font = CreateLayoutFont(Spec);
  const HGDIOBJ Old = SelectObject(Dc, Font);
  SIZE Extent{};
  GetTextExtentPoint32W(Dc, Text.c_str(), static_cast<int>(Text.size()), &Extent);
  TEXTMETRICW Metrics{};
  GetTextMetricsW(Dc, &Metrics);
  // The font must be out of the device context before DeleteObject, as GDI does not delete a font
  // that is still selected.
  SelectObject(Dc, Old);
  DeleteObject(Font);
  ReleaseDC(nullptr, Dc);
  const RECT Box = Window.Bounds(Label);
  // tmHeight is the ascent plus the descent, without the external leading between lines.
  Check(Box.right == Extent.cx && Box.bottom == Metrics.tmHeight,
        std::string(Name) + " is " + std::to_string(Box.right) + " x " + std::to_string(Box.bottom) +
            " for a text of " + std::to_string(Extent.cx) + " x " + std::to_string(Metrics.tmHeight));
}

// The small icon of the window's class in the title bar: the teal grid, where Wine shows its own icon otherwise.
void CheckTitleBarIcon(const TDrillWindow& Window) {
  RECT Frame{};
  GetWindowRect(Window.Form, &Frame);
  // A maximised window can have its frame beyond the screen's edge: a left of -4 becomes 0, so the
  // picture starts on the screen.
  const int Left = std::max<int>(0, Frame.left);
  const int Top = std::max<int>(0, Frame.top);
  // The caption's height plus the frame's. The picture is two such sides wide and one high, taken
  // from the left end of the title bar, where the small icon is.
  const int Side = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  const TScreenPicture TitleBar(RECT{Left, Top, Left + 2 * Side, Top + Side});
  // Count's box starts at the picture's own corner, whereas the picture itself was given by edges
  // on the screen.
  const int Teal = TitleBar.Count(ToColor(layout::FormColor), {0, 0, 2 * Side, Side});
  Check(Teal >= 30, "the title bar does not show the program's icon (" + std::to_string(Teal) + " teal pixels)");
}

// Has to run before any input: it expects the first cell current, the focus on the grid, and both
// the help and the verdict hidden.
void CheckStartState(const TDrillWindow& Window) {
  Check(IsZoomed(Window.Form) != FALSE, "the window is not maximised at start");
  // Only its presence: Wine keeps a menu's items in the process that owns it, out of another process's reach.
  Check(GetMenu(Window.Form) != nullptr, "the window has no menu bar");
  CheckTitleBarIcon(Window);

  CheckText(Window.Label1, "Label1", WideFromUtf8(layout::Label1Caption));
  CheckSize(Window, Window.Label1, "Label1", layout::Label1Bounds);
  // Labels 2 to 5 have only a position in the layout; the sizes of 2, 4 and 5 are compared with
  // their measured text below.
  CheckBounds(Window, Window.Label2, "Label2", layout::Label2Position);
  CheckBounds(Window, Window.Label3, "Label3", layout::Label3Position);
  CheckBounds(Window, Window.Label4, "Label4", layout::Label4Position);
  CheckBounds(Window, Window.Label5, "Label5", layout::Label5Position);
  Check(!Window.VerdictShown(), "a verdict is shown at start");
  CheckSizedToText(Window, Window.Label2, "Label2", layout::StatementFont);
  CheckSizedToText(Window, Window.Label4, "Label4", layout::StatementFont);
  CheckSizedToText(Window, Window.Label5, "Label5", layout::VerdictFont);

  CheckSize(Window, Window.Grid, "StringGrid1", layout::GridBounds);
  const LONG GridStyle = GetWindowLongW(Window.Grid, GWL_STYLE);
  Check((GridStyle & WS_BORDER) && !(GridStyle & (WS_HSCROLL | WS_VSCROLL)),
        "the grid has not a single border and no scroll bars");
  Check(Window.Focus() == Window.Grid, "the grid has not the keyboard focus at start");
  Check(Window.Current() == TCell{0, 0}, "the current cell at start is " + Shown(Window.Current()));

  std::wstring Help;
  // The line break goes between lines and not after the last: "a" and "b" give "a\r\nb".
  for (std::size_t I = 0; I < layout::HelpLines.size(); ++I)
    Help += (I > 0 ? L"\r\n" : L"") + WideFromUtf8(layout::HelpLines[I]);
  const std::wstring MemoText = TDrillWindow::ControlText(Window.Memo);
  Check(MemoText == Help, "Memo1 holds " + Shown(MemoText) + " instead of the help text");
  CheckSize(Window, Window.Memo, "Memo1", layout::MemoBounds);
  const LONG MemoStyle = GetWindowLongW(Window.Memo, GWL_STYLE);
  // A multi-line edit wraps at its width only without ES_AUTOHSCROLL, hence the test that this
  // style is absent.
  Check((MemoStyle & ES_MULTILINE) && (MemoStyle & ES_READONLY) && !(MemoStyle & ES_AUTOHSCROLL),
        "the help is not a read-only multi-line edit that wraps");
  Check(!TDrillWindow::Visible(Window.Memo), "the help is shown at start");
}

// Pixels of the grid's focus mark in a cell: a dotted rectangle that inverts the teal under it.
int FocusMarkPixels(const TDrillWindow& Window, TCell Cell) {
  const layout::TRgb Teal = layout::GridColor;
  // Inverting takes each component from 255, so a 128 in the teal turns into 127.
  const COLORREF Inverted = RGB(255 - Teal.Red, 255 - Teal.Green, 255 - Teal.Blue);
  const RECT Grid = Window.Bounds(Window.Grid);
  const TCell First = Window.TopLeft();
  constexpr int Border = 1;
  // Cells are counted from the first one in view: with column 2 leftmost, column 5 starts three
  // widths after the border. The box is in the left, top, width and height form, and the cell must
  // be in view for the count to mean anything.
  const RECT Box{Grid.left + Border + (Cell.Col - First.Col) * layout::GridColWidth,
                 Grid.top + Border + (Cell.Row - First.Row) * layout::GridRowHeight, layout::GridColWidth,
                 layout::GridRowHeight};
  return TScreenPicture(Window.Form).Count(Inverted, Box);
}

// Waits for the mark to be painted, then looks once at the neighbours to the right and below,
// which must show none of its colour.
void CheckFocusMark(const TDrillWindow& Window, TCell Cell) {
  Window.WaitUntil("the focus mark on " + Shown(Cell), [&] { return FocusMarkPixels(Window, Cell) >= 10; });
  for (const TCell Next : {TCell{Cell.Col + 1, Cell.Row}, TCell{Cell.Col, Cell.Row + 1}})
    Check(FocusMarkPixels(Window, Next) == 0, "a focus mark is also on " + Shown(Next));
}

// Each step starts from the cell the one before left current, so the order matters; the grid ends
// on (5, 4).
void CheckGridMoves(const TDrillWindow& Window) {
  Check(Window.Select({39, 19}) == TCell{39, 19}, "the last cell cannot be selected");
  const TCell Corner = Window.TopLeft();
  // Both must have moved, as the grid shows fewer than its 40 columns and 20 rows at once.
  Check(Corner.Col > 0 && Corner.Row > 0, "the grid did not scroll to the last cell");
  const RECT Grid = Window.Bounds(Window.Grid);
  // With column 30 leftmost, columns 30 to 39 are ten widths that must fit in the grid; the rows
  // likewise.
  Check((39 - Corner.Col + 1) * layout::GridColWidth <= Grid.right && (19 - Corner.Row + 1) * layout::GridRowHeight <= Grid.bottom,
        "the last cell is not wholly in view after scrolling to it");
  // Home changes the column alone: from (39, 19) to (0, 19). Up and Right then lead to (1, 18).
  Window.Key(VK_HOME);
  Check(Window.Current() == TCell{0, 19}, "Home went to " + Shown(Window.Current()) + " instead of (0, 19)");
  Check(Window.TopLeft().Col == 0, "the grid did not scroll back to the first column");
  Window.Key(VK_UP);
  Window.Key(VK_RIGHT);
  Check(Window.Current() == TCell{1, 18}, "Up and Right went to " + Shown(Window.Current()));
  // Besides the selection, this brings the grid's origin back into view, so that (5, 3) can be
  // clicked next.
  Check(Window.Select({0, 0}) == TCell{0, 0} && Window.TopLeft() == TCell{0, 0}, "the grid did not scroll back home");
  Window.Click({5, 3});
  Check(Window.Current() == TCell{5, 3}, "a click on (5, 3) made " + Shown(Window.Current()) + " current");
  CheckFocusMark(Window, {5, 3});
  // A negative delta turns the wheel towards the user. The wheel moves the current cell by a row a
  // notch: from row 3 to 5, then back to 4.
  Window.Wheel(-2 * WHEEL_DELTA);
  Check(Window.Current() == TCell{5, 5}, "two notches of the wheel towards the user went to " + Shown(Window.Current()));
  Window.Wheel(WHEEL_DELTA);
  Check(Window.Current() == TCell{5, 4}, "a notch of the wheel away from the user went to " + Shown(Window.Current()));
}

// Restores the window, scrolls it both ways and maximises it again, so that the checks after it
// find the controls at their layout positions.
void CheckClientAreaScrolls(const TDrillWindow& Window) {
  SendMessageW(Window.Form, WM_SYSCOMMAND, SC_RESTORE, 0);
  Check(!IsZoomed(Window.Form), "the window cannot be restored");
  RECT Normal{};
  GetWindowRect(Window.Form, &Normal);
  const layout::TBounds& Restored = layout::FormRestoredBounds;
  Check(Normal.left == Restored.Left && Normal.top == Restored.Top && Normal.right - Normal.left == Restored.Width &&
            Normal.bottom - Normal.top == Restored.Height,
        "the restored window is " + std::to_string(Normal.right - Normal.left) + " x " +
            std::to_string(Normal.bottom - Normal.top) + " at " + std::to_string(Normal.left) + ", " +
            std::to_string(Normal.top) + " instead of 544 x 375 at 191, 100");
  SendMessageW(Window.Form, WM_VSCROLL, SB_BOTTOM, 0);
  // For a horizontal bar SB_BOTTOM has the value of SB_RIGHT, and SB_TOP below that of SB_LEFT.
  SendMessageW(Window.Form, WM_HSCROLL, SB_BOTTOM, 0);
  const RECT Title = Window.Bounds(Window.Label1);
  // Scrolling to the far end moves the controls up and to the left, so both coordinates must fall
  // below those of the layout.
  Check(Title.top < layout::Label1Bounds.Top && Title.left < layout::Label1Bounds.Left,
        "the restored window's client area does not scroll over the controls");
  SendMessageW(Window.Form, WM_VSCROLL, SB_TOP, 0);
  SendMessageW(Window.Form, WM_HSCROLL, SB_TOP, 0);
  CheckBounds(Window, Window.Label1, "Label1 scrolled back", {layout::Label1Bounds.Left, layout::Label1Bounds.Top});
  SendMessageW(Window.Form, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  Check(IsZoomed(Window.Form) != FALSE, "the window cannot be maximised again");
  // Looks again after maximising, so that a scroll offset left over from the restored window would
  // show.
  CheckBounds(Window, Window.Label1, "Label1 when maximised", {layout::Label1Bounds.Left, layout::Label1Bounds.Top});
}

// The counts are lower limits, not exact numbers. Label2 is looked at twice, for the white of its
// letters and for the form's teal behind them.
void CheckColors(const TDrillWindow& Window) {
  CheckColor(Window, Window.Label1, "the title in lime", layout::Label1Font.Color, 200);
  CheckColor(Window, Window.Label2, "the statement in white", layout::StatementFont.Color, 100);
  CheckColor(Window, Window.Grid, "the program in white in the grid", layout::GridFont.Color, 300);
  CheckColor(Window, Window.Grid, "the grid on teal", layout::GridColor, 100000);
  CheckColor(Window, Window.Label2, "the statement on teal", layout::FormColor, 1000);
}

// A wrong character shows a blank, the right one brings the character back; ignored ones change nothing.
void CheckWrongAndIgnoredKeys(const TDrillWindow& Window, const TExerciseOnScreen& Exercise) {
  // Finds the first character of the top row that is not blanked; that row must have one, since
  // the loop has no other end.
  TCell Visible{0, 0};
  while (Window.Cell(Visible.Col, 0) == L"_") ++Visible.Col;
  const std::wstring Char = Exercise.CharAt(Visible);
  Window.Select(Visible);
  // A Cyrillic letter, a character the code page lacks, an upper-case letter not compared, a space, and the first
  // half of a surrogate pair.
  for (const wchar_t Ignored : {L'\u0436', L'\u4E2D', L'C', L' ', static_cast<wchar_t>(0xD83D)}) {
    Window.Type(Ignored);
    // Read after every ignored character, so that a failure names the one that changed the cell.
    Check(Window.Cell(Visible.Col, 0) == Char, "the ignored character " + Shown(std::wstring(1, Ignored)) +
                                                   " changed the cell " + Shown(Visible));
  }
  // Types 1, or 2 where the cell holds a 1, so the character differs from the right one whatever
  // the cell holds.
  Window.Type(Char[0] == L'1' ? L'2' : L'1');
  Check(Window.Cell(Visible.Col, 0) == L"_", "a wrong character did not blank the cell " + Shown(Visible));
  Window.Type(Char[0]);
  Check(Window.Cell(Visible.Col, 0) == Char, "the right character did not come back in " + Shown(Visible));
  // The cell is whole again here, and the exercise's own blanks are still open for Solve.
  Check(!Window.VerdictShown(), "a verdict came after a wrong character");
}

// The menu item toggles, so the help must be hidden on entry; it is hidden again on return.
void CheckHelpToggles(const TDrillWindow& Window) {
  Window.ChooseHelp();
  Check(TDrillWindow::Visible(Window.Memo), "choosing Справка did not show the help");
  Window.ChooseHelp();
  Check(!TDrillWindow::Visible(Window.Memo), "choosing Справка again did not hide the help");
}

// Types the hidden characters of the first Count blanks, reaching them by a click, by arrow keys and by selection.
void Restore(const TDrillWindow& Window, const TExerciseOnScreen& Exercise, std::size_t Count) {
  // Count must not exceed the number of blanks, as the index is not checked. Solve passes them
  // all, the second run a single one.
  for (std::size_t I = 0; I < Count; ++I) {
    const TBlank& Blank = Exercise.Blanks[I];
    if (I == 0) {
      Window.Click(Blank.Cell);
    } else if (I == 1) {
      // Goes to the right row first, then along it, reading the current cell after each key. From
      // (5, 4) to (3, 6) that is Down twice, then Left twice.
      for (TCell At = Window.Current(); !(At == Blank.Cell); At = Window.Current())
        Window.Key(At.Row < Blank.Cell.Row ? VK_DOWN : At.Row > Blank.Cell.Row ? VK_UP : At.Col < Blank.Cell.Col ? VK_RIGHT : VK_LEFT);
    } else {
      Window.Select(Blank.Cell);
    }
    Check(Window.Current() == Blank.Cell, "could not make the blank " + Shown(Blank.Cell) + " current");
    // Stands before each character typed, so a verdict that comes while a blank is still open
    // stops the test.
    Check(!Window.VerdictShown(), "a verdict is shown before the last blank is restored");
    Window.Type(Blank.Hidden);
    const std::wstring Shows = Window.Cell(Blank.Cell.Col, Blank.Cell.Row);
    Check(Shows == std::wstring(1, Blank.Hidden), "typing " + Shown(std::wstring(1, Blank.Hidden)) + " into " +
                                                      Shown(Blank.Cell) + " shows " + Shown(Shows));
  }
}

// Restores every blank; returns when "Правильно !" is shown.
ULONGLONG Solve(const TDrillWindow& Window, const TExerciseOnScreen& Exercise) {
  Restore(Window, Exercise, Exercise.Blanks.size());
  // Read straight after the last character, without waiting, since the verdict must already be up.
  // Callers measure the pause from this moment.
  const ULONGLONG Shown = GetTickCount64();
  Check(Window.VerdictShown(), "no verdict after the last blank was restored");
  CheckText(Window.Label5, "the verdict", Correct);
  return Shown;
}

// Polls for the verdict, where Solve expects it at once.
void GiveUp(const TDrillWindow& Window) {
  Window.PressEscape();
  Window.WaitUntil("the verdict after Esc", [&] { return Window.VerdictShown(); });
  CheckText(Window.Label5, "the verdict after Esc", Wrong);
}

// Waits for the pause to end and returns when it ended, in milliseconds after Since.
ULONGLONG AwaitEndOfPause(const TDrillWindow& Window, ULONGLONG Since) {
  // The hidden verdict marks the end, so it must have been shown before the call; otherwise this
  // returns immediately. Polling can only make the result too long, not too short.
  Window.WaitUntil("the end of the pause", [&] { return !TDrillWindow::Visible(Window.Label5); });
  return GetTickCount64() - Since;
}

// Call it after the pause, when the grid holds the new task. In the second run the help was open
// during the first task, so the check below shows that the program closed it.
TExerciseOnScreen NextExercise(const TDrillWindow& Window, const TExerciseOnScreen& Before) {
  const TExerciseOnScreen Next = ReadExercise(Window);
  Check(Next.Kind != Before.Kind, "the second task repeats exercise " + std::to_string(Before.Kind));
  Check(!TDrillWindow::Visible(Window.Memo), "the help is still shown in the next task");
  Step("task 2: exercise " + std::to_string(Next.Kind) + ", " + std::to_string(Next.Blanks.size()) + " blanks");
  return Next;
}

// Expects the result of a run of two tasks, with the three labels moved to a column at 300, 30
// pixels apart.
void CheckResult(const TDrillWindow& Window, int Errors, const std::wstring& GradeLine) {
  Check(!TDrillWindow::Visible(Window.Grid) && !IsWindowEnabled(Window.Grid), "the grid is not hidden and disabled");
  Check(!TDrillWindow::Visible(Window.Label1), "the title is still shown on the result screen");
  Check(!TDrillWindow::Visible(Window.Label5), "the verdict is still shown on the result screen");
  CheckText(Window.Label2, "Label2", WideFromUtf8("Всего заданий  2"));
  CheckText(Window.Label3, "Label3", WideFromUtf8("Всего ошибок   ") + std::to_wstring(Errors));
  CheckText(Window.Label4, "Label4", GradeLine);
  CheckBounds(Window, Window.Label2, "Label2", {300, 200});
  CheckBounds(Window, Window.Label3, "Label3", {300, 230});
  CheckBounds(Window, Window.Label4, "Label4", {300, 260});
  Check(TDrillWindow::Visible(Window.Label2) && TDrillWindow::Visible(Window.Label3) && TDrillWindow::Visible(Window.Label4),
        "the result lines are not all shown");
  CheckSizedToText(Window, Window.Label4, "Label4", layout::StatementFont);
  const TCell Current = Window.Current();
  // Select returns the cell that is current afterwards, so on a disabled grid it must give back
  // the old one.
  Check(Window.Select({Current.Col + 1, Current.Row}) == Current, "the disabled grid still moves its current cell");
  // The menu stays usable.
  CheckHelpToggles(Window);
  Step("result: " + Utf8FromWide(TDrillWindow::Text(Window.Label3)) + "; " + Utf8FromWide(TDrillWindow::Text(Window.Label4)));
}

// The checks of the untouched window come first, then those that move cells and scroll, and only
// then the typing. The first task must stay unsolved until Solve, because the verdict starts the
// pause.
void PlayRunRestoringAll(const std::wstring& Program) {
  std::printf("run 1: every blank restored\n");
  TDrillProcess Drill(Program);
  const TDrillWindow Window(Drill.Form(), Drill.ThreadId());
  CheckStartState(Window);
  CheckGridMoves(Window);
  CheckClientAreaScrolls(Window);
  CheckColors(Window);
  const TExerciseOnScreen First = ReadExercise(Window);
  Step("task 1: exercise " + std::to_string(First.Kind) + ", " + std::to_string(First.Blanks.size()) + " blanks");
  CheckWrongAndIgnoredKeys(Window, First);
  CheckHelpToggles(Window);
  const ULONGLONG Solved = Solve(Window, First);
  // Has to come before the wait below, since the verdict disappears when the pause ends.
  CheckColor(Window, Window.Label5, "the verdict in yellow", layout::VerdictFont.Color, 100);
  const ULONGLONG Pause = AwaitEndOfPause(Window, Solved);
  // This run checks that the pause is not too short; the second checks that it is not too long.
  Check(Pause >= EarliestEndOfPauseMs, "the pause ended after " + std::to_string(Pause) + " ms");
  Step("pause of " + std::to_string(Pause) + " ms");
  const TExerciseOnScreen Second = NextExercise(Window, First);
  AwaitEndOfPause(Window, Solve(Window, Second));
  // No errors, although CheckWrongAndIgnoredKeys typed a wrong character: a wrong character that
  // is put right is not counted.
  CheckResult(Window, 0, WideFromUtf8("Ваша оценка 9"));
  Drill.Close();
}

// Covers Esc in its two places: during a task, where it ends the task, and during the pause after
// a solved one.
void PlayRunWithEscape(const std::wstring& Program) {
  std::printf("run 2: given up with Esc\n");
  TDrillProcess Drill(Program);
  const TDrillWindow Window(Drill.Form(), Drill.ThreadId());
  const TExerciseOnScreen First = ReadExercise(Window);
  Step("task 1: exercise " + std::to_string(First.Kind) + ", one blank restored, then Esc with the help open");
  // Opened before the typing, so the blank is restored and Esc pressed with the help showing.
  Window.ChooseHelp();
  // The exercise needs at least two blanks; with one, this would already solve the task and Esc
  // would fall into the pause.
  Restore(Window, First, 1);
  GiveUp(Window);
  // Waits only for the next task; the time is not used.
  AwaitEndOfPause(Window, GetTickCount64());
  const TExerciseOnScreen Second = NextExercise(Window, First);
  // Esc during the pause counts one more error, and does not make the pause longer.
  const ULONGLONG Solved = Solve(Window, Second);
  Sleep(EscapeIntoPauseMs);
  // Sent as a character, 0x1B being the one Esc produces. The verdict must turn from right to
  // wrong while the pause is still running.
  Window.Type(L'\x1B');
  CheckText(Window.Label5, "the verdict after Esc in the pause", Wrong);
  // Measured from the verdict and not from Esc, to suit LatestEndOfPauseMs.
  const ULONGLONG Pause = AwaitEndOfPause(Window, Solved);
  Check(Pause < LatestEndOfPauseMs, "the pause lasted " + std::to_string(Pause) +
                                        " ms: Esc in the pause restarted it");
  Step("Esc " + std::to_string(EscapeIntoPauseMs) + " ms into the pause; it ended after " + std::to_string(Pause) + " ms");
  // Two errors: the first task given up and Esc in the pause of the second. The grade line ends in
  // a no-break space, which the comparison includes.
  CheckResult(Window, 2, WideFromUtf8("Результат не засчитывается\u00A0"));
  Drill.Close();
}

}  // namespace

// Each run starts a process of its own. The first check that fails in either ends the test with
// exit code 1, so the second run is played only after the first has passed.
int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  try {
    PlayRunRestoringAll(Program);
    PlayRunWithEscape(Program);
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    return 1;
  }
  std::printf("two runs played to the result screen\n");
  return 0;
}

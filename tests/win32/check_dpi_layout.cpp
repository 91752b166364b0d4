// SPDX-License-Identifier: MIT
// Checks that the Windows program scales with the screen's resolution. Started under Wine at 144 dots per inch
// (Wine's LogPixels), every length of its window is 1.5 times what it is at 96, its fonts are as many pixels higher,
// the grid's text among them, and its focus mark covers the larger cell in a thicker line; where the system has no
// GetDpiForWindow, the program takes the system's resolution; and a window told that its monitor's resolution
// changed (WM_DPICHANGED) lays itself out as one started at the new resolution, there and back, as does the window
// of a file's faults.
//
// Usage: check-dpi-layout [PROGRAM]; by default the pascal-drill.exe beside this program.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "dpi_scale.h"
#include "drill_window.h"
#include "fonts.h"
#include "form1.h"
#include "form_layout.h"
#include "layout_color.h"
#include "measured_layout.h"
#include "program_beside.h"
#include "report_on_screen.h"
#include "report_window.h"
#include "screen_picture.h"
#include "wine_log_pixels.h"

namespace layout = drill::layout;

namespace {

constexpr int LayoutDpi = TDpiScale::LayoutDpi;
constexpr int FineDpi = 144;

std::string Number(int Value) { return std::to_string(Value); }

// The focus mark on the first cell at start: a dotted frame round the whole cell, as many pixels thick as a pixel of
// the layout is wide on this screen.
void CheckFocusMark(const TDrillWindow& Window, int Dpi) {
  const TDpiScale Scale(Dpi);
  const layout::TRgb Teal = layout::GridColor;
  const COLORREF Inverted = RGB(255 - Teal.Red, 255 - Teal.Green, 255 - Teal.Blue);
  const RECT Grid = Window.Bounds(Window.Grid);
  const RECT Inside{Grid.left + 1, Grid.top + 1, Grid.right - 2, Grid.bottom - 2};
  RECT Mark{};
  Window.WaitUntil("the focus mark at " + Number(Dpi) + " dpi", [&] {
    Mark = TScreenPicture(Window.Form).Extent(Inverted, Inside);
    return Mark.right > 0;
  });
  const int Width = Scale(layout::GridColWidth);
  const int Height = Scale(layout::GridRowHeight);
  // A dotted line may end a pixel short of the corner.
  Check(Mark.left == Inside.left && Mark.top == Inside.top && Mark.right >= Width - 1 && Mark.right <= Width &&
            Mark.bottom >= Height - 1 && Mark.bottom <= Height,
        "at " + Number(Dpi) + " dpi the focus mark is " + Number(Mark.right) + " x " + Number(Mark.bottom) + " at " +
            Number(Mark.left - Inside.left) + ", " + Number(Mark.top - Inside.top) + " in the grid, not round the " +
            Number(Width) + " x " + Number(Height) + " cell");
  // The second column of the cell, between the frame's top and bottom lines, is part of the frame only when the
  // line is thicker than a pixel.
  const int Thickness = Scale(1);
  const RECT SecondColumn{Inside.left + 1, Inside.top + Thickness, 1, Height - 2 * Thickness};
  const bool Thick = TScreenPicture(Window.Form).Count(Inverted, SecondColumn) > 0;
  Check(Thick == (Thickness > 1), "at " + Number(Dpi) + " dpi the focus mark is not " + Number(Thickness) +
                                      " pixels thick");
}

// The labels are as high as a line of their font, which is as many pixels high as the resolution makes it.
void CheckStatementFont(const TMeasuredLayout& Layout, int Dpi) {
  const HDC Dc = GetDC(nullptr);
  const HFONT Font = CreateLayoutFont(TDpiScale(Dpi)(layout::StatementFont));
  const HGDIOBJ Old = SelectObject(Dc, Font);
  TEXTMETRICW Metrics{};
  GetTextMetricsW(Dc, &Metrics);
  SelectObject(Dc, Old);
  DeleteObject(Font);
  ReleaseDC(nullptr, Dc);
  Check(Layout.StatementLineHeight == Metrics.tmHeight,
        "at " + Number(Dpi) + " dpi a statement line is " + Number(Layout.StatementLineHeight) +
            " pixels high, not that of a font " + Number(TDpiScale(Dpi)(layout::StatementFont.PixelHeight)) +
            " pixels high (" + Number(Metrics.tmHeight) + ")");
}

// How high the ink of "zadacha;" in the first row is, which no blank ever hides: it grows with the grid's font.
int GridTextHeight(const TDrillWindow& Window, int Dpi) {
  const TDpiScale Scale(Dpi);
  const RECT Grid = Window.Bounds(Window.Grid);
  const int Width = 8 * Scale(layout::GridColWidth);
  const RECT Text{Grid.left + 1 + Width, Grid.top + 1, Width, Scale(layout::GridRowHeight)};
  return TScreenPicture(Window.Form).ExtentOnBackground(ToColor(layout::GridColor), Text).bottom;
}

// Without GetDpiForWindow (Windows 7 and 8) the program takes the system's resolution, which Wine sets for the
// processes it starts from now on: answer-dpi, started now, exits with the resolution it took.
void CheckDpiWithoutGetDpiForWindow(int Dpi) {
  const std::wstring Helper = FileBesideThis(L"answer-dpi.exe");
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  std::wstring CommandLine = L"\"" + Helper + L"\"";
  Check(CreateProcessW(Helper.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &Startup,
                       &Process) != FALSE,
        "cannot start answer-dpi.exe");
  const bool Ended = WaitForSingleObject(Process.hProcess, 60000) == WAIT_OBJECT_0;
  DWORD Answer = 0;
  if (Ended)
    GetExitCodeProcess(Process.hProcess, &Answer);
  else
    TerminateProcess(Process.hProcess, 1);
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  Check(Ended, "answer-dpi.exe did not end");
  Check(Answer == static_cast<DWORD>(Dpi), "at " + Number(Dpi) + " dpi, without GetDpiForWindow, a window is taken " +
                                               "to be at " + Number(static_cast<int>(Answer)) + " dpi");
}

TMeasuredLayout MeasureStartedAt(const std::wstring& Program, TWineLogPixels& LogPixels, int Dpi) {
  LogPixels.Set(Dpi);
  CheckDpiWithoutGetDpiForWindow(Dpi);
  TDrillProcess Drill(Program);
  const TDrillWindow Window(Drill.Form(), Drill.ThreadId());
  CheckFocusMark(Window, Dpi);
  const int TextHeight = GridTextHeight(Window, Dpi);
  TMeasuredLayout Layout = MeasureLayout(Window);
  Layout.GridTextHeight = TextHeight;
  CheckStatementFont(Layout, Dpi);
  Drill.Close();
  return Layout;
}

// Every length of Measured is that of Base, grown from Base's resolution to Measured's and rounded.
void CheckScaled(const TMeasuredLayout& Base, int BaseDpi, const TMeasuredLayout& Measured, int Dpi,
                 const std::string& What) {
  Check(Base.Lengths.size() == Measured.Lengths.size(), "the two layouts measured differ in what they hold");
  for (std::size_t I = 0; I < Base.Lengths.size(); ++I) {
    const int Expected = MulDiv(Base.Lengths[I].Pixels, Dpi, BaseDpi);
    Check(Measured.Lengths[I].Pixels == Expected,
          What + ": " + Base.Lengths[I].Name + " is " + Number(Measured.Lengths[I].Pixels) + " pixels instead of " +
              Number(Expected) + " (" + Number(Base.Lengths[I].Pixels) + " at " + Number(BaseDpi) + " dpi)");
  }
}

void SendDpiChanged(HWND Form, int Dpi) {
  const layout::TBounds Restored = TDpiScale(Dpi)(layout::FormRestoredBounds);
  const RECT Suggested{Restored.Left, Restored.Top, Restored.Left + Restored.Width, Restored.Top + Restored.Height};
  SendMessageW(Form, WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Suggested));
}

// The form of this process, which Wine shows at 96 dpi, told of a finer monitor and then of the coarse one again.
void CheckDpiChange(const TMeasuredLayout& AtLayoutDpi, const TMeasuredLayout& AtFineDpi) {
  const HINSTANCE Instance = GetModuleHandleW(nullptr);
  TForm1::Register(Instance);
  TForm1 Form1(Instance);
  Check(Form1.Handle() != nullptr, "cannot create the form in the test's own process");
  const TDrillWindow Window(Form1.Handle(), GetCurrentThreadId());
  SendDpiChanged(Form1.Handle(), FineDpi);
  CheckScaled(AtFineDpi, FineDpi, MeasureLayout(Window), FineDpi, "after WM_DPICHANGED to 144 dpi");
  SendDpiChanged(Form1.Handle(), LayoutDpi);
  CheckScaled(AtLayoutDpi, LayoutDpi, MeasureLayout(Window), LayoutDpi, "after WM_DPICHANGED back to 96 dpi");
}

BOOL CALLBACK FindReport(HWND Window, LPARAM Found) {
  DWORD Process = 0;
  GetWindowThreadProcessId(Window, &Process);
  if (Process != GetCurrentProcessId() || !ReportOf(Window)) return TRUE;
  *reinterpret_cast<TReportOnScreen*>(Found) = ReportOf(Window);
  return FALSE;
}

RECT ScreenBounds(HWND Window) {
  RECT Box{};
  GetWindowRect(Window, &Box);
  return Box;
}

// A window of faults of this process, shown at 96 dpi and told of a finer monitor and then of the coarse one again,
// takes the place suggested, and its button and its font grow and shrink with the resolution.
void CheckReportDpiChange() {
  std::thread Shown([] {
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    ShowReport("pascal-drill", "Заголовок", "строка 1: ошибка.\n");
  });
  TReportOnScreen Report;
  const ULONGLONG Deadline = GetTickCount64() + 30000;
  while (!Report && GetTickCount64() < Deadline) {
    EnumWindows(FindReport, reinterpret_cast<LPARAM>(&Report));
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  const auto FontHeight = [&] {
    LOGFONTW Font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Report.Body, WM_GETFONT, 0, 0)), sizeof Font, &Font);
    return static_cast<int>(std::abs(Font.lfHeight));
  };
  try {
    Check(static_cast<bool>(Report), "the window of faults did not open in the test's own process");
    const int BaseFont = FontHeight();
    // Places on the screen, as the system suggests one where the window would keep its size on the new monitor.
    const std::pair<int, RECT> Moves[] = {{FineDpi, {20, 30, 920, 530}}, {LayoutDpi, {40, 50, 740, 450}}};
    for (const auto& [Dpi, Suggested] : Moves) {
      SendMessageW(Report.Window, WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Suggested));
      const RECT Moved = ScreenBounds(Report.Window);
      const RECT Button = ScreenBounds(Report.Button);
      const TDpiScale Scale(Dpi);
      Check(EqualRect(&Moved, &Suggested) != FALSE, "told of " + Number(Dpi) + " dpi the window of faults does not "
                                                       "take the place suggested");
      Check(Button.right - Button.left == Scale(75) && Button.bottom - Button.top == Scale(23),
            "told of " + Number(Dpi) + " dpi the window of faults has a button " + Number(Button.right - Button.left) +
                " x " + Number(Button.bottom - Button.top) + " pixels");
      Check(FontHeight() == MulDiv(BaseFont, Dpi, LayoutDpi),
            "told of " + Number(Dpi) + " dpi the window of faults has a font " + Number(FontHeight()) +
                " pixels high, from " + Number(BaseFont) + " at 96 dpi");
    }
  } catch (const TCheckFailure&) {
    if (Report) PostMessageW(Report.Window, WM_COMMAND, IDOK, 0);
    Shown.join();
    throw;
  }
  PostMessageW(Report.Window, WM_COMMAND, IDOK, 0);
  Shown.join();
}

void Print(const TMeasuredLayout& Coarse, const TMeasuredLayout& Fine) {
  for (std::size_t I = 0; I < Coarse.Lengths.size(); ++I)
    std::printf("  %-24s %5d %5d\n", Coarse.Lengths[I].Name.c_str(), Coarse.Lengths[I].Pixels, Fine.Lengths[I].Pixels);
  std::printf("  %-24s %5d %5d\n", "statement line height", Coarse.StatementLineHeight, Fine.StatementLineHeight);
  std::printf("  %-24s %5d %5d\n", "grid text height", Coarse.GridTextHeight, Fine.GridTextHeight);
}

// The grid's characters grow with the resolution as its cells do; the top and the foot of their ink may each round
// a pixel either way.
void CheckGridText(const TMeasuredLayout& Coarse, const TMeasuredLayout& Fine) {
  const int Expected = MulDiv(Coarse.GridTextHeight, FineDpi, LayoutDpi);
  Check(Coarse.GridTextHeight > 0 && std::abs(Fine.GridTextHeight - Expected) <= 2,
        "the grid's text is " + Number(Fine.GridTextHeight) + " pixels high at 144 dpi, not about " +
            Number(Expected) + " (" + Number(Coarse.GridTextHeight) + " at 96 dpi)");
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring Program = argc > 1 ? argv[1] : ProgramBesideThis();
  try {
    // Lengths as they are on screen: an unaware process would be shown them scaled back to 96 dpi.
    Check(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE) != nullptr,
          "cannot make the test aware of the screen's resolution");
    TMeasuredLayout AtLayoutDpi;
    TMeasuredLayout AtFineDpi;
    {
      TWineLogPixels LogPixels;
      AtLayoutDpi = MeasureStartedAt(Program, LogPixels, LayoutDpi);
      AtFineDpi = MeasureStartedAt(Program, LogPixels, FineDpi);
    }
    std::printf("lengths in pixels at 96 and 144 dpi:\n");
    Print(AtLayoutDpi, AtFineDpi);
    CheckScaled(AtLayoutDpi, LayoutDpi, AtFineDpi, FineDpi, "started at 144 dpi");
    CheckGridText(AtLayoutDpi, AtFineDpi);
    CheckDpiChange(AtLayoutDpi, AtFineDpi);
    CheckReportDpiChange();
  } catch (const TCheckFailure& Failure) {
    std::printf("FAILED: %s\n", Failure.what());
    return 1;
  }
  std::printf("the window at 144 dpi is the window at 96 dpi, 1.5 times as large\n");
  return 0;
}

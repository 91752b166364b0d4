// SPDX-License-Identifier: MIT
#include "report_window.h"

#include <windows.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "automation.h"
#include "dpi_scale.h"
#include "gdi_object.h"
#include "label_announcer.h"
#include "resource_ids.h"
#include "win32_text.h"

namespace {

// Lengths in pixels of a 96 dpi screen, scaled to the window's: the margins and gaps of a message box, its button,
// and the size the window takes where the screen has room, the text's then some fifteen lines of eighty letters.
constexpr int Margin = 11;
constexpr int Gap = 7;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int WishedWidth = 720;
constexpr int WishedHeight = 360;

HMENU ControlId(int Id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)); }

// The edit control's lines end in CR LF.
std::wstring WithCrlf(const std::string& Utf8) {
  std::wstring Text;
  for (const wchar_t C : WideFromUtf8(Utf8.c_str())) {
    if (C == L'\n') Text += L'\r';
    Text += C;
  }
  return Text;
}

// The font of the system's message boxes, as high as the window's resolution makes it.
HFONT CreateMessageFont(const TDpiScale& Scale) {
  NONCLIENTMETRICSW Metrics{};
  Metrics.cbSize = sizeof Metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0);
  // The system gives it at the system's resolution, which the window's may differ from.
  Metrics.lfMessageFont.lfHeight = MulDiv(Metrics.lfMessageFont.lfHeight, Scale.Dpi(), WindowDpi(nullptr, nullptr));
  return CreateFontIndirectW(&Metrics.lfMessageFont);
}

// A font of fixed width as high as the message font.
HFONT CreateFixedFont(const TDpiScale& Scale) {
  NONCLIENTMETRICSW Metrics{};
  Metrics.cbSize = sizeof Metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0);
  LOGFONTW Fixed{};
  Fixed.lfHeight = MulDiv(Metrics.lfMessageFont.lfHeight, Scale.Dpi(), WindowDpi(nullptr, nullptr));
  Fixed.lfCharSet = DEFAULT_CHARSET;
  Fixed.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  lstrcpynW(Fixed.lfFaceName, L"Courier New", LF_FACESIZE);
  return CreateFontIndirectW(&Fixed);
}

class TReportWindow {
 public:
  TReportWindow(const std::string& Title, const std::string& Heading, const std::string& Body, TReportBody Kind)
      : Title(WideFromUtf8(Title.c_str())), Heading(Heading), Body(WithCrlf(Body)), Kind(Kind) {}

  void Show();

 private:
  static INT_PTR CALLBACK DialogProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  void Create(HWND Window);
  void SetFont();
  void MoveToResolution(int Dpi, const RECT& Suggested);
  void FitTheScreen();
  void LayOut();
  int HeadingHeight(int Width) const;
  bool SelectsAll(const MSG& Message) const;

  const std::wstring Title;
  const std::string Heading;  // UTF-8, also the body's name for a screen reader
  const std::wstring Body;
  const TReportBody Kind;
  HWND Dialog = nullptr;
  HWND HeadingLabel = nullptr;
  HWND BodyText = nullptr;
  HWND Button = nullptr;
  TDpiScale Scale;
  TFont Font;
  TFont BodyFont;  // for a body of columns; the body takes Font otherwise
  bool Closed = false;
};

// The template of an empty dialog: the controls are made when it starts, at the window's resolution.
struct alignas(DWORD) TEmptyDialog {
  DLGTEMPLATE Dialog;
  WORD Menu = 0;
  WORD Class = 0;
  WORD Title = 0;
};

void TReportWindow::Show() {
  TEmptyDialog Template{};
  Template.Dialog.style = WS_VISIBLE | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
  if (!CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &Template.Dialog, nullptr, DialogProc,
                                  reinterpret_cast<LPARAM>(this)))
    return;
  MSG Message;
  while (!Closed) {
    const BOOL Got = GetMessageW(&Message, nullptr, 0, 0);
    if (Got <= 0) {
      if (Got == 0) PostQuitMessage(static_cast<int>(Message.wParam));
      break;
    }
    if (SelectsAll(Message)) {
      SendMessageW(BodyText, EM_SETSEL, 0, -1);
      continue;
    }
    if (!IsDialogMessageW(Dialog, &Message)) {
      TranslateMessage(&Message);
      DispatchMessageW(&Message);
    }
  }
  DestroyWindow(Dialog);
}

// Ctrl+A in the text, which the system's multi-line edit control leaves to its dialog.
bool TReportWindow::SelectsAll(const MSG& Message) const {
  return Message.message == WM_KEYDOWN && Message.hwnd == BodyText && Message.wParam == 'A' &&
         GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
}

INT_PTR CALLBACK TReportWindow::DialogProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_INITDIALOG) {
    SetWindowLongPtrW(Window, DWLP_USER, LParam);
    reinterpret_cast<TReportWindow*>(LParam)->Create(Window);
    return FALSE;  // the focus is given
  }
  auto* Report = reinterpret_cast<TReportWindow*>(GetWindowLongPtrW(Window, DWLP_USER));
  if (!Report) return FALSE;
  switch (Message) {
    case WM_SIZE:
      Report->LayOut();
      return TRUE;
    case WM_DPICHANGED:
      Report->MoveToResolution(HIWORD(WParam), *reinterpret_cast<const RECT*>(LParam));
      return TRUE;
    case WM_COMMAND:
      // Enter and the button give IDOK, Esc and the close box IDCANCEL.
      if (LOWORD(WParam) == IDOK || LOWORD(WParam) == IDCANCEL) Report->Closed = true;
      return TRUE;
  }
  return FALSE;
}

void TReportWindow::Create(HWND Window) {
  Dialog = Window;
  Scale = TDpiScale(WindowDpi(Dialog));
  SetWindowTextW(Dialog, Title.c_str());
  const HINSTANCE Instance = GetModuleHandleW(nullptr);
  for (const auto& [Size, Width, Height] : {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
                                            std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}})
    SendMessageW(Dialog, WM_SETICON, Size,
                 reinterpret_cast<LPARAM>(LoadImageW(Instance, MAKEINTRESOURCEW(PROGRAM_ICON_ID), IMAGE_ICON,
                                                     GetSystemMetrics(Width), GetSystemMetrics(Height),
                                                     LR_DEFAULTCOLOR | LR_SHARED)));
  const auto Make = [&](DWORD ExStyle, const wchar_t* Class, const std::wstring& Text, DWORD Style, int Id) {
    const HWND Control = CreateWindowExW(ExStyle, Class, L"", WS_CHILD | WS_VISIBLE | Style, 0, 0, 0, 0, Dialog,
                                         ControlId(Id), Instance, nullptr);
    SetWindowTextW(Control, Text.c_str());
    return Control;
  };
  HeadingLabel = Make(0, L"STATIC", WideFromUtf8(Heading.c_str()), SS_LEFT | SS_NOPREFIX, automation::ReportHeadingId);
  // Multi-line without horizontal scrolling: long lines wrap at the text's width.
  const DWORD Lines = Kind == TReportBody::Columns ? WS_HSCROLL | ES_AUTOHSCROLL : 0;
  BodyText = Make(WS_EX_CLIENTEDGE, L"EDIT", L"",
                  WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | Lines,
                  automation::ReportBodyId);
  // Past the limit of what can be typed into an edit control, which a long text may be.
  SendMessageW(BodyText, EM_SETLIMITTEXT, 0, 0);
  SetWindowTextW(BodyText, Body.c_str());
  Button = Make(0, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
  // A reader arriving on the text hears the heading as its name and may read the text line by line.
  GiveAccessibleObject(BodyText, {ROLE_SYSTEM_TEXT, Heading.c_str(), nullptr, true});
  SetFont();
  FitTheScreen();
  SetFocus(BodyText);
}

// The controls' font at the present scale; the old one lives on until every control has the new one.
void TReportWindow::SetFont() {
  const TFont Old = std::move(Font);
  const TFont OldBody = std::move(BodyFont);
  Font.reset(CreateMessageFont(Scale));
  if (Kind == TReportBody::Columns) BodyFont.reset(CreateFixedFont(Scale));
  for (const HWND Control : {HeadingLabel, BodyText, Button}) {
    const HFONT Given = Control == BodyText && BodyFont ? BodyFont.get() : Font.get();
    SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Given), TRUE);
  }
}

// The window has moved to a monitor of another resolution: it takes the place the system suggests, and everything
// in it grows or shrinks with the resolution.
void TReportWindow::MoveToResolution(int Dpi, const RECT& Suggested) {
  Scale = TDpiScale(Dpi);
  SetFont();
  SetWindowPos(Dialog, nullptr, Suggested.left, Suggested.top, Suggested.right - Suggested.left,
               Suggested.bottom - Suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  LayOut();
}

// The wished size where the screen has room, else the whole work area, in the middle of it.
void TReportWindow::FitTheScreen() {
  MONITORINFO Monitor{};
  Monitor.cbSize = sizeof Monitor;
  GetMonitorInfoW(MonitorFromWindow(Dialog, MONITOR_DEFAULTTOPRIMARY), &Monitor);
  const RECT& Work = Monitor.rcWork;
  RECT Outer{0, 0, Scale(WishedWidth), Scale(WishedHeight)};
  AdjustWindowRectEx(&Outer, static_cast<DWORD>(GetWindowLongW(Dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(Dialog, GWL_EXSTYLE)));
  const int Width = std::min<int>(Outer.right - Outer.left, Work.right - Work.left);
  const int Height = std::min<int>(Outer.bottom - Outer.top, Work.bottom - Work.top);
  SetWindowPos(Dialog, nullptr, Work.left + (Work.right - Work.left - Width) / 2,
               Work.top + (Work.bottom - Work.top - Height) / 2, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int TReportWindow::HeadingHeight(int Width) const {
  const HDC Dc = GetDC(HeadingLabel);
  const HGDIOBJ Old = SelectObject(Dc, Font.get());
  RECT Box{0, 0, Width, 0};
  const std::wstring Text = WideFromUtf8(Heading.c_str());
  DrawTextW(Dc, Text.c_str(), static_cast<int>(Text.size()), &Box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(Dc, Old);
  ReleaseDC(HeadingLabel, Dc);
  return Box.bottom - Box.top;
}

// The heading over the whole width, as many lines high as it wraps to; the button in the lower right corner; the
// text in all the room between.
void TReportWindow::LayOut() {
  if (!Button) return;
  RECT Client{};
  GetClientRect(Dialog, &Client);
  const int Width = std::max(0, static_cast<int>(Client.right) - 2 * Scale(Margin));
  const int Top = Scale(Margin);
  const int HeadingTall = HeadingHeight(Width);
  const int BodyTop = Top + HeadingTall + Scale(Gap);
  const int ButtonTop = Client.bottom - Scale(Margin) - Scale(ButtonHeight);
  MoveWindow(HeadingLabel, Scale(Margin), Top, Width, HeadingTall, TRUE);
  MoveWindow(BodyText, Scale(Margin), BodyTop, Width, std::max(0, ButtonTop - Scale(Gap) - BodyTop), TRUE);
  MoveWindow(Button, Client.right - Scale(Margin) - Scale(ButtonWidth), ButtonTop, Scale(ButtonWidth),
             Scale(ButtonHeight), TRUE);
}

}  // namespace

void ShowReport(const std::string& Title, const std::string& Heading, const std::string& Body, TReportBody Kind) {
  TReportWindow(Title, Heading, Body, Kind).Show();
}

// SPDX-License-Identifier: MIT
#include "form1.h"

#include <algorithm>

#include "automation.h"
#include "fonts.h"
#include "form_caption.h"
#include "label_announcer.h"
#include "layout_color.h"
#include "object_window_proc.h"
#include "program_icon.h"
#include "pupil_name.h"
#include "resource_ids.h"
#include "run_facts.h"
#include "win32_text.h"

namespace layout = drill::layout;
using drill::TControl;

namespace {

// Builds and runs the main window: five labels, a grid, a help text and a line on whether the
// results were saved. Places holds positions in layout pixels; LayOut scales them into Bounds, and
// PlaceControl subtracts ScrollOrigin to reach client coordinates, so whatever changes Bounds or
// the origin has to place the controls again. The constructor works in a fixed order, from the
// fonts to ConnectWindow. Afterwards messages enter through OnMessage, while SetCaption, MoveLabel
// and SetVisible change the controls and bring the scroll bars up to date.
constexpr UINT_PTR Timer1Id = 1;
// Posted by the results' writer once it knows the outcome.
constexpr UINT ResultsWritten = WM_APP + 1;
// In layout pixels; Scroll scales it, so that a line is 20 pixels at 96 DPI and 30 at 144.
constexpr int ScrollLine = 20;

// For a child window the menu argument of CreateWindowExW carries the control's id. The step
// through INT_PTR widens the id to the size of a handle.
HMENU MenuId(int Id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)); }

std::wstring HelpText() {
  std::wstring Text;
  for (std::size_t I = 0; I < layout::HelpLines.size(); ++I) {
    // A multi-line edit breaks lines at CR LF. The break goes before every line but the first, so
    // the text does not end in an empty line.
    if (I > 0) Text += L"\r\n";
    Text += WideFromUtf8(layout::HelpLines[I]);
  }
  return Text;
}

// The help text is only read: a click on it leaves the keyboard with the grid.
LRESULT CALLBACK MemoProc(HWND Memo, UINT Message, WPARAM WParam, LPARAM LParam) {
  // CreateMemo leaves the edit's own procedure in the user data, which therefore must not be used
  // for anything else.
  const auto Original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Memo, GWLP_USERDATA));
  switch (Message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_CONTEXTMENU:
      // Swallowed here, the click never reaches the edit's own procedure, which would take the
      // focus.
      return 0;
    default:
      return CallWindowProcW(Original, Memo, Message, WParam, LParam);
  }
}

// Reads the control's own style bit. IsWindowVisible would also ask the parent, and so call every
// control hidden while the form is not yet shown.
bool HasVisibleStyle(HWND Control) { return (GetWindowLongW(Control, GWL_STYLE) & WS_VISIBLE) != 0; }

std::wstring TextOf(HWND Control) {
  // One character more than the length, for the terminating null; the resize then keeps just the
  // characters copied, none if the call fails.
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Control)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(GetWindowTextW(Control, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}

}  // namespace

// Has to run before a TForm1 is constructed, since it registers the classes of both the form and
// its grid.
void TForm1::Register(HINSTANCE Instance) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = ObjectWindowProc<TForm1>;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  Class.hIcon = ProgramIcon(Instance, false);
  Class.hIconSm = ProgramIcon(Instance, true);
  Class.hbrBackground = nullptr;  // WM_ERASEBKGND paints the form's colour
  Class.lpszClassName = automation::FormClass;
  RegisterClassExW(&Class);
  TStringGrid::Register(Instance);
}

TForm1::TForm1(HINSTANCE Instance)
    : Scale(WindowDpi(nullptr)), FormBrush(CreateSolidBrush(ToColor(layout::FormColor))) {
  // The fonts come before the controls, because CreateLabels, CreateMemo and the grid take them as
  // they are created. This first pass uses the system's resolution, there being no window yet to
  // ask.
  SetFonts();
  MainMenu1 = CreateMenu();
  AppendMenuW(MainMenu1, MF_STRING, automation::N1Id, WideFromUtf8(layout::HelpMenuCaption).c_str());

  const layout::TBounds Restored = Scale(layout::FormRestoredBounds);
  // The returned handle is not kept: this travels as the creation parameter, and success is judged
  // by Window below.
  CreateWindowExW(0, automation::FormClass, WideFromUtf8(FormCaptionOf(drill::Exercises()).c_str()).c_str(),
                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, Restored.Left, Restored.Top,
                  Restored.Width, Restored.Height, nullptr, MainMenu1, Instance, this);
  if (!Window) return;
  // The monitor the window opens on may be finer or coarser than the system's resolution.
  if (WindowDpi(Window) != Scale.Dpi()) {
    Scale = TDpiScale(WindowDpi(Window));
    SetFonts();
    const layout::TBounds Moved = Scale(layout::FormRestoredBounds);
    SetWindowPos(Window, nullptr, Moved.Left, Moved.Top, Moved.Width, Moved.Height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // Needed before CreateLabels, which places Label5 by it, and before LayOut, which sizes the grid
  // by it.
  GridView = layout::GridViewOf(drill::Exercises());
  CreateLabels();
  StringGrid1 = std::make_unique<TStringGrid>(
      Window, automation::StringGrid1Id, drill::GridColumns, drill::GridRows, layout::GridColWidth,
      layout::GridRowHeight,
      TStringGrid::TLook{GridFont.get(), ToColor(layout::GridColor), ToColor(layout::GridFont.Color)}, Scale);
  StringGrid1->OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
    StringGrid1SelectCell(ACol, ARow, CanSelect);
  };
  StringGrid1->OnKeyPress = [this](std::uint8_t Key) { StringGrid1KeyPress(Key); };
  // With its handle and place in the same arrays as the labels and the memo, the grid is laid out
  // and scrolled by the same loops.
  Controls[Index(TControl::StringGrid1)] = StringGrid1->Handle();
  Places[Index(TControl::StringGrid1)] = {layout::GridBounds.Left, layout::GridBounds.Top};
  CreateMemo();
  ConnectScreenReaders();

  Timer1 = std::make_unique<TPauseTimer>(Window, Timer1Id, layout::PauseMilliseconds);

  // The labels and the memo were created with no size, and get their sizes and places only here.
  LayOut();
  // Last, when all that a call from the engine could touch exists.
  drill::ConnectWindow(this);
}

TForm1::~TForm1() {
  // The results are closed first, while the window and the rest of the form are still there.
  CloseResults();
  drill::ConnectWindow(nullptr);
  Timer1.reset();
  StringGrid1.reset();
  // Window is null once WM_NCDESTROY has passed, so a form the user has closed is not destroyed a
  // second time. The timer and the grid go before it, while the window they were made for exists.
  if (Window) DestroyWindow(Window);
}

void TForm1::CreateLabels() {
  const auto Make = [this](TControl Label, int Id, layout::TPoint At, const layout::TFontSpec& Font) {
    // SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
    const HWND Control = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX,
                                         0, 0, 0, 0, Window, MenuId(Id), nullptr, nullptr);
    // The font comes from LabelFonts, already scaled; the Font argument supplies only the colour.
    SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(LabelFonts[Index(Label)]), FALSE);
    Controls[Index(Label)] = Control;
    Places[Index(Label)] = At;
    LabelColors[Index(Label)] = ToColor(Font.Color);
  };
  const layout::TBounds& Title = layout::Label1Bounds;
  Make(TControl::Label1, automation::Label1Id, {Title.Left, Title.Top}, layout::Label1Font);
  Make(TControl::Label2, automation::Label2Id, layout::Label2Position, layout::StatementFont);
  Make(TControl::Label3, automation::Label3Id, layout::Label3Position, layout::StatementFont);
  Make(TControl::Label4, automation::Label4Id, layout::Label4Position, layout::StatementFont);
  Make(TControl::Label5, automation::Label5Id, layout::Label5PositionOf(GridView), layout::VerdictFont);
  SetWindowTextW(ControlOf(TControl::Label1), WideFromUtf8(layout::Label1Caption).c_str());
  // Created without WS_VISIBLE: it stays hidden, and takes no part in the scroll range, until
  // ShowWhetherSaved has something to say. It is no TControl, so its bounds and placing are kept
  // apart from the arrays.
  NotSaved = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 0, 0, 0, Window,
                             MenuId(automation::NotSavedId), nullptr, nullptr);
  SendMessageW(NotSaved, WM_SETFONT, reinterpret_cast<WPARAM>(StatementFont.get()), FALSE);
}

void TForm1::CreateMemo() {
  const layout::TBounds& At = layout::MemoBounds;
  // Multi-line without horizontal scrolling: long lines wrap at the memo's width.
  const HWND Memo = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", HelpText().c_str(),
                                    WS_CHILD | WS_CLIPSIBLINGS | ES_MULTILINE | ES_READONLY, 0, 0, 0, 0, Window,
                                    MenuId(automation::Memo1Id), nullptr, nullptr);
  SendMessageW(Memo, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont.get()), FALSE);
  // The original procedure is stored before MemoProc is put in its place; the other way round, a
  // message arriving in between would find no procedure to be passed on to.
  SetWindowLongPtrW(Memo, GWLP_USERDATA, GetWindowLongPtrW(Memo, GWLP_WNDPROC));
  SetWindowLongPtrW(Memo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MemoProc));
  // It lies over the lower part of the grid.
  SetWindowPos(Memo, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Controls[Index(TControl::Memo1)] = Memo;
  Places[Index(TControl::Memo1)] = {At.Left, At.Top};
}

void TForm1::SetFonts() {
  // The old fonts live on until every control has its new one.
  const std::array<TFont, 5> Old{std::move(FormFont), std::move(Label1Font), std::move(StatementFont),
                                 std::move(VerdictFont), std::move(GridFont)};
  FormFont.reset(CreateLayoutFont(Scale(layout::FormFont)));
  Label1Font.reset(CreateLayoutFont(Scale(layout::Label1Font)));
  StatementFont.reset(CreateLayoutFont(Scale(layout::StatementFont)));
  VerdictFont.reset(CreateLayoutFont(Scale(layout::VerdictFont)));
  GridFont.reset(CreateLayoutFont(Scale(layout::GridFont)));
  // In the order of the labels in TControl. The loop below pairs LabelFonts[I] with Controls[I],
  // so the labels have to stay the first entries of Controls.
  LabelFonts = {Label1Font.get(), StatementFont.get(), StatementFont.get(), StatementFont.get(), VerdictFont.get()};
  // The handles are tested because the constructor calls this before any control exists.
  // WM_SETFONT hands over no ownership: the form must keep each font alive while a control uses
  // it.
  for (std::size_t I = 0; I < LabelFonts.size(); ++I)
    if (Controls[I]) SendMessageW(Controls[I], WM_SETFONT, reinterpret_cast<WPARAM>(LabelFonts[I]), FALSE);
  if (const HWND Memo = ControlOf(TControl::Memo1))
    SendMessageW(Memo, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont.get()), FALSE);
  if (NotSaved) SendMessageW(NotSaved, WM_SETFONT, reinterpret_cast<WPARAM>(StatementFont.get()), FALSE);
  if (StringGrid1) StringGrid1->SetScale(Scale, GridFont.get());
}

void TForm1::LayOut() {
  // Scaling starts from Places each time, never from earlier Bounds, so rounding errors do not add
  // up over several changes of resolution.
  for (std::size_t I = 0; I < Controls.size(); ++I) {
    Bounds[I].Left = Scale(Places[I].Left);
    Bounds[I].Top = Scale(Places[I].Top);
  }
  // These labels are measured with the current fonts, so SetFonts has to come before LayOut
  // whenever the scale changes.
  for (TControl Label : {TControl::Label2, TControl::Label3, TControl::Label4, TControl::Label5}) FitLabelToText(Label);
  // The title keeps the size the layout gives it.
  SetSize(TControl::Label1, layout::Label1Bounds);
  SetSize(TControl::StringGrid1, layout::GridBoundsOf(GridView));
  SetSize(TControl::Memo1, layout::MemoBounds);
  for (std::size_t I = 0; I < Controls.size(); ++I) PlaceControl(static_cast<TControl>(I));
  FitNotSaved();
  // After all bounds are known, since the scroll range is taken from them.
  UpdateScrollBars();
}

// Sets the size alone, in screen pixels; the control itself does not change until PlaceControl.
void TForm1::SetSize(TControl Control, const layout::TBounds& Layout) {
  Bounds[Index(Control)].Width = Scale(Layout.Width);
  Bounds[Index(Control)].Height = Scale(Layout.Height);
}

void TForm1::OnDpiChanged(int Dpi, const RECT* Suggested) {
  const TDpiScale Before = Scale;
  Scale = TDpiScale(Dpi);
  // The origin is in screen pixels and has to grow with the content to keep the same part in view:
  // from 96 to 144 DPI an origin of 40 becomes 60. LayOut then places the controls by it.
  ScrollOrigin = {MulDiv(ScrollOrigin.x, Scale.Dpi(), Before.Dpi()), MulDiv(ScrollOrigin.y, Scale.Dpi(), Before.Dpi())};
  SetFonts();
  LayOut();
  // Resizing to the suggested rectangle comes after the new layout, so the WM_SIZE it causes
  // computes the scroll bars from the new bounds.
  if (Suggested)
    SetWindowPos(Window, nullptr, Suggested->left, Suggested->top, Suggested->right - Suggested->left,
                 Suggested->bottom - Suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(Window, nullptr, TRUE);
}

// Needs every control to exist already, the memo and the NotSaved line included.
void TForm1::ConnectScreenReaders() {
  constexpr TControlSpeech Title{ROLE_SYSTEM_STATICTEXT, nullptr, nullptr, false};
  // The labels the engine writes are news as they change.
  constexpr TControlSpeech News{ROLE_SYSTEM_ALERT, nullptr, nullptr, false};
  GiveAccessibleObject(ControlOf(TControl::Label1), Title);
  for (TControl Label : {TControl::Label2, TControl::Label3, TControl::Label4})
    GiveAccessibleObject(ControlOf(Label), News);
  GiveAccessibleObject(ControlOf(TControl::Label5),
                       {ROLE_SYSTEM_ALERT, nullptr, layout::VerdictAccessibleDescription, false});
  // The help is news as it appears, and NVDA reads out an alert only from an object of the alert role.
  GiveAccessibleObject(ControlOf(TControl::Memo1), {ROLE_SYSTEM_ALERT, layout::HelpMenuCaption, nullptr, true});
  GiveAccessibleObject(NotSaved, News);
}

void TForm1::Show() {
  // The first showing sends WM_WINDOWPOSCHANGED, so FormShow runs inside this call, before the
  // lines below.
  ShowWindow(Window, SW_SHOWMAXIMIZED);
  UpdateWindow(Window);
  SetFocus(StringGrid1->Handle());
}

LRESULT TForm1::OnMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_WINDOWPOSCHANGED:
      // Only the first showing starts the run; restoring a minimised window shows it again.
      if ((reinterpret_cast<const WINDOWPOS*>(LParam)->flags & SWP_SHOWWINDOW) && !WasShown) {
        // Set before FormShow, so that a showing caused by FormShow itself cannot start the run
        // again.
        WasShown = true;
        FormShow();
      }
      // Goes on to DefWindowProcW, which sends WM_SIZE from this message; without it the scroll
      // bars would not follow the window's size.
      break;
    case WM_SETFOCUS:
      // Passes the keyboard on to the grid, as when the window is activated again. A disabled or
      // hidden grid could not use it, and the form then keeps the focus.
      if (StringGrid1 && IsWindowEnabled(StringGrid1->Handle()) && HasVisibleStyle(StringGrid1->Handle()))
        SetFocus(StringGrid1->Handle());
      return 0;
    case WM_ERASEBKGND: {
      RECT Client;
      GetClientRect(Window, &Client);
      FillRect(reinterpret_cast<HDC>(WParam), &Client, FormBrush.get());
      return 1;
    }
    case WM_CTLCOLORSTATIC:
      return ColorStatic(reinterpret_cast<HDC>(WParam), reinterpret_cast<HWND>(LParam));
    case WM_COMMAND:
      // A zero LParam and a zero high word mark a menu item; a control's notification carries its
      // handle in LParam, and an accelerator has 1 in the high word.
      if (LParam == 0 && HIWORD(WParam) == 0 && LOWORD(WParam) == automation::N1Id) {
        N1Click();
        return 0;
      }
      break;
    case WM_TIMER:
      // Ticks that the timer does not recognise as its own are dropped. AfterEvent follows
      // Timer1Timer, so the results see the state the tick has left.
      if (Timer1 && Timer1->IsTick(WParam)) {
        Timer1Timer();
        if (Results) Results->AfterEvent();
      }
      return 0;
    case ResultsWritten:
      ShowWhetherSaved();
      return 0;
    case WM_CLOSE:
      // Closed before the default handling destroys the window. The end of the session and the
      // destructor call CloseResults too, so Close may be reached more than once.
      CloseResults();
      break;
    // Windows ends the session: the run's record is written before the program is ended.
    case WM_QUERYENDSESSION:
      CloseResults();
      return TRUE;
    case WM_ENDSESSION:
      if (WParam) CloseResults();
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(WParam), reinterpret_cast<const RECT*>(LParam));
      return 0;
    case WM_HSCROLL:
      Scroll(SB_HORZ, WParam);
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, WParam);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      Window = nullptr;
      break;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

void TForm1::SetCellText(int ACol, int ARow, const std::string& Text) {
  // The engine's texts are in Windows-1251, unlike the layout's, which are UTF-8; mixing up the
  // two conversions would garble Cyrillic.
  StringGrid1->SetCell(ACol, ARow, WideFromWindows1251(Text));
}

// RDW_UPDATENOW paints before the call returns, instead of leaving it to the message loop.
void TForm1::RepaintGrid() { RedrawWindow(StringGrid1->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

void TForm1::SetVisible(TControl Control, bool Visible) {
  // Has to be read before ShowWindow changes the style. Only a change from hidden to shown is
  // announced, so showing a visible control again says nothing.
  const bool Appears = Visible && !HasVisibleStyle(ControlOf(Control));
  ShowWindow(ControlOf(Control), Visible ? SW_SHOWNA : SW_HIDE);
  // "Справка" is checked exactly while the help is shown: a reader says so when it arrives on the item.
  if (Control == TControl::Memo1)
    CheckMenuItem(MainMenu1, automation::N1Id, MF_BYCOMMAND | (Visible ? MF_CHECKED : MF_UNCHECKED));
  // Hidden controls do not count towards the scroll range, so showing or hiding one may change it.
  UpdateScrollBars();
  if (!Appears) return;
  if (IsLabel(Control)) AnnounceLabel(ControlOf(Control));
  if (Control == TControl::Memo1) AnnounceHelp(ControlOf(Control));
}

bool TForm1::IsHelpVisible() const { return HasVisibleStyle(ControlOf(TControl::Memo1)); }

void TForm1::DisableGrid() { EnableWindow(StringGrid1->Handle(), FALSE); }

void TForm1::MoveLabel(TControl Label, int Left, int Top) {
  // The layout position is kept as well as the scaled one, or the next LayOut would put the label
  // back where it was.
  Places[Index(Label)] = {Left, Top};
  Bounds[Index(Label)].Left = Scale(Left);
  Bounds[Index(Label)].Top = Scale(Top);
  PlaceControl(Label);
  UpdateScrollBars();
}

void TForm1::SetCaption(TControl Label, const std::string& Caption) {
  // The grid and the memo have no entry in LabelFonts, by which the text is measured.
  if (!IsLabel(Label)) return;
  SetLabelText(Label, WideFromWindows1251(Caption));
  UpdateScrollBars();
  AnnounceLabel(ControlOf(Label));
}

void TForm1::SetTimer1Enabled(bool Enabled) { Timer1->SetEnabled(Enabled); }

void TForm1::SetLabelText(TControl Label, const std::wstring& Text) {
  SetWindowTextW(ControlOf(Label), Text.c_str());
  FitLabelToText(Label);
}

void TForm1::FitLabelToText(TControl Label) {
  const HWND Control = ControlOf(Label);
  // Read back from the control, so that LayOut can fit a label anew without knowing its caption.
  const std::wstring Text = TextOf(Control);
  // The label's size is its text's: the width of the text and the height of a line of its font.
  const HDC Dc = GetDC(Control);
  // A fresh device context holds the system font, so the label's own is selected for measuring.
  // The old one goes back before the context is released.
  const HGDIOBJ OldFont = SelectObject(Dc, LabelFonts[Index(Label)]);
  SIZE Extent{};
  GetTextExtentPoint32W(Dc, Text.c_str(), static_cast<int>(Text.size()), &Extent);
  TEXTMETRICW Metrics{};
  GetTextMetricsW(Dc, &Metrics);
  SelectObject(Dc, OldFont);
  ReleaseDC(Control, Dc);
  Bounds[Index(Label)].Width = Extent.cx;
  // An empty caption has no width but still gets the height of one line.
  Bounds[Index(Label)].Height = Metrics.tmHeight;
  PlaceControl(Label);
}

LRESULT TForm1::ColorStatic(HDC Dc, HWND Control) {
  if (Control == ControlOf(TControl::Memo1)) {
    // A read-only edit asks as a static does; the help keeps the colours of a text field.
    SetTextColor(Dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(Dc, GetSysColor(COLOR_WINDOW));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  for (TControl Label : {TControl::Label1, TControl::Label2, TControl::Label3, TControl::Label4, TControl::Label5})
    if (Control == ControlOf(Label)) SetTextColor(Dc, LabelColors[Index(Label)]);
  if (Control == NotSaved) SetTextColor(Dc, ToColor(layout::StatementFont.Color));
  // The background behind the letters has to match the brush returned for the rest of the control,
  // or the text would stand in a box of another colour.
  SetBkColor(Dc, ToColor(layout::FormColor));
  // The brush stays the form's: the system paints with it but does not delete it.
  return reinterpret_cast<LRESULT>(FormBrush.get());
}

void TForm1::PlaceControl(TControl Control) {
  const layout::TBounds& At = Bounds[Index(Control)];
  // Bounds do not change with scrolling: a control at Left 300 with an origin of 120 goes to 180
  // in the client area.
  SetWindowPos(ControlOf(Control), nullptr, At.Left - ScrollOrigin.x, At.Top - ScrollOrigin.y, At.Width, At.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::UpdateScrollBars() {
  // SetScrollInfo can show or hide a bar, which resizes the client area and sends WM_SIZE, and
  // that leads back here. The flag stops this recursion.
  if (UpdatingScrollBars || !Window) return;
  UpdatingScrollBars = true;
  int Right = 0;
  int Bottom = 0;
  for (std::size_t I = 0; I < Controls.size(); ++I) {
    if (!Controls[I] || !HasVisibleStyle(Controls[I])) continue;
    Right = std::max(Right, Bounds[I].Left + Bounds[I].Width);
    Bottom = std::max(Bottom, Bounds[I].Top + Bounds[I].Height);
  }
  if (NotSaved && HasVisibleStyle(NotSaved)) {
    Right = std::max(Right, NotSavedBounds.Left + NotSavedBounds.Width);
    Bottom = std::max(Bottom, NotSavedBounds.Top + NotSavedBounds.Height);
  }
  // Twice: a bar that appears narrows the client area for the other one.
  RECT Client{};
  for (int Pass = 0; Pass < 2; ++Pass) {
    GetClientRect(Window, &Client);
    // The range includes both ends, hence the -1: content 1000 wide gives 0 to 999, and with a
    // page of 800 the furthest position is 999 - 800 + 1 = 200, just what does not fit. Where
    // everything fits, Windows hides the bar.
    SCROLLINFO Info{
        sizeof Info, SIF_RANGE | SIF_PAGE, 0, std::max(0, Right - 1), static_cast<UINT>(Client.right), 0, 0};
    SetScrollInfo(Window, SB_HORZ, &Info, TRUE);
    Info.nMax = std::max(0, Bottom - 1);
    Info.nPage = static_cast<UINT>(Client.bottom);
    SetScrollInfo(Window, SB_VERT, &Info, TRUE);
  }
  // A larger window or smaller content may leave the origin too far along. With content 1000 wide
  // and an origin of 200, widening the client area from 800 to 900 pulls the origin back to 100,
  // so no empty strip is left at the edge.
  const POINT Origin{std::clamp<LONG>(ScrollOrigin.x, 0, std::max<LONG>(0, Right - Client.right)),
                     std::clamp<LONG>(ScrollOrigin.y, 0, std::max<LONG>(0, Bottom - Client.bottom))};
  if (Origin.x != ScrollOrigin.x || Origin.y != ScrollOrigin.y) {
    ScrollOrigin = Origin;
    for (std::size_t I = 0; I < Controls.size(); ++I)
      if (Controls[I]) PlaceControl(static_cast<TControl>(I));
    PlaceNotSaved();
    InvalidateRect(Window, nullptr, TRUE);
  }
  SetScrollPos(Window, SB_HORZ, ScrollOrigin.x, TRUE);
  SetScrollPos(Window, SB_VERT, ScrollOrigin.y, TRUE);
  UpdatingScrollBars = false;
}

void TForm1::Scroll(int Bar, WPARAM Request) {
  SCROLLINFO Info{};
  Info.cbSize = sizeof Info;
  Info.fMask = SIF_ALL;
  GetScrollInfo(Window, Bar, &Info);
  const int Page = static_cast<int>(Info.nPage);
  // The furthest position the bar can take, by the same reckoning as in UpdateScrollBars; 0 when
  // the page covers the whole range.
  const int Last = std::max(0, Info.nMax - Page + 1);
  int Position = Info.nPos;
  switch (LOWORD(Request)) {
    case SB_LINEUP: Position -= Scale(ScrollLine); break;
    case SB_LINEDOWN: Position += Scale(ScrollLine); break;
    case SB_PAGEUP: Position -= Page; break;
    case SB_PAGEDOWN: Position += Page; break;
    case SB_THUMBTRACK:
    // Taken from SCROLLINFO, because the position in the message itself has only 16 bits.
    case SB_THUMBPOSITION: Position = Info.nTrackPos; break;
    case SB_TOP: Position = 0; break;
    case SB_BOTTOM: Position = Last; break;
    // SB_ENDSCROLL, for one, moves nothing.
    default: return;
  }
  Position = std::clamp(Position, 0, Last);
  (Bar == SB_HORZ ? ScrollOrigin.x : ScrollOrigin.y) = Position;
  SetScrollPos(Window, Bar, Position, TRUE);
  for (std::size_t I = 0; I < Controls.size(); ++I)
    if (Controls[I]) PlaceControl(static_cast<TControl>(I));
  PlaceNotSaved();
  InvalidateRect(Window, nullptr, TRUE);
}

void TForm1::KeepResults(drill::results::TResultsPlace Place, drill::results::TWho Who, drill::results::TRetry Retry) {
  // The writer's thread tells the window, which asks for the outcome on its own thread.
  const HWND Form = Window;
  Results = std::make_unique<drill::results::TResultsDoor>(
      std::move(Place), std::move(Who), [Form] { PostMessageW(Form, ResultsWritten, 0, 0); }, Retry);
  Results->SetAskedName(drill::PupilName());
}

void TForm1::CloseResults() {
  // There are no results until KeepResults has been called.
  if (Results) Results->Close();
}

void TForm1::ShowWhetherSaved() {
  const std::string Line = Results ? Results->ScreenLine() : std::string();
  // A record of a run closed before its result fails with the window gone.
  if (Line.empty() || !drill::RunFacts().Finished) return;
  const std::wstring Text = WideFromUtf8(Line.c_str());
  // ResultsWritten may arrive again with the same outcome; an unchanged line is neither set nor
  // announced a second time.
  if (HasVisibleStyle(NotSaved) && TextOf(NotSaved) == Text) return;
  // The line changes once more when a folder given up for no answer answers after all.
  SetWindowTextW(NotSaved, Text.c_str());
  // Measured and placed before it is shown, so it does not appear with the size of its former
  // text.
  FitNotSaved();
  ShowWindow(NotSaved, SW_SHOWNA);
  UpdateScrollBars();
  AnnounceLabel(NotSaved);
}

// Does for this line what FitLabelToText does for a label, always in StatementFont. LayOut calls
// it too, so a new resolution measures the text again.
void TForm1::FitNotSaved() {
  if (!NotSaved) return;
  const std::wstring Text = TextOf(NotSaved);
  const HDC Dc = GetDC(NotSaved);
  const HGDIOBJ OldFont = SelectObject(Dc, StatementFont.get());
  SIZE Extent{};
  GetTextExtentPoint32W(Dc, Text.c_str(), static_cast<int>(Text.size()), &Extent);
  TEXTMETRICW Metrics{};
  GetTextMetricsW(Dc, &Metrics);
  SelectObject(Dc, OldFont);
  ReleaseDC(NotSaved, Dc);
  NotSavedBounds = {Scale(layout::NotSavedPosition.Left), Scale(layout::NotSavedPosition.Top), Extent.cx,
                    Metrics.tmHeight};
  PlaceNotSaved();
}

// Called beside each loop that places the controls after scrolling; without it this line would
// stay put while the rest moves.
void TForm1::PlaceNotSaved() {
  if (!NotSaved) return;
  SetWindowPos(NotSaved, nullptr, NotSavedBounds.Left - ScrollOrigin.x, NotSavedBounds.Top - ScrollOrigin.y,
               NotSavedBounds.Width, NotSavedBounds.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// SPDX-License-Identifier: MIT
#include "name_dialog.h"

#include <cwchar>
#include <string>

#include "automation.h"
#include "catalogue.h"
#include "dpi_scale.h"
#include "fonts.h"
#include "form_caption.h"
#include "gdi_object.h"
#include "label_announcer.h"
#include "layout_color.h"
#include "name_dialog_layout.h"
#include "object_window_proc.h"
#include "program_icon.h"
#include "pupil_name.h"
#include "win32_text.h"

namespace layout = drill::layout;
namespace name = drill::pupil_name;

namespace {

// Runs a small modal window that takes a pupil's name before the drill's own window exists. The
// constructor builds the window and its two children, and Run pumps messages until Start or Leave
// sets Done. What is typed is filtered a character at a time in FieldProc and what is pasted in
// PasteAsName, while KeepToName checks the whole field after each change. Start hands the finished
// name to drill::SetPupilName, so the caller learns only whether there is one.
constexpr DWORD DialogStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// For a child window CreateWindowExW takes the identifier in its menu argument, so the number has
// to travel as a handle.
HMENU MenuId(int Id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)); }

// The buffer has one unit more than the text for the terminator GetWindowTextW writes, and is then
// cut to the count copied: "Ann" needs 4 units and comes back as 3.
std::u16string FieldTextOf(HWND Field) {
  std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Field)) + 1, L'\0');
  Text.resize(static_cast<std::size_t>(GetWindowTextW(Field, Text.data(), static_cast<int>(Text.size()))));
  return {Text.begin(), Text.end()};
}

// A single-line edit pastes the clipboard's first line alone; the field takes the whole text as a name, its line
// breaks as spaces.
void PasteAsName(HWND Field) {
  if (!OpenClipboard(Field)) return;
  std::u16string Text;
  if (const HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* Units = static_cast<const wchar_t*>(GlobalLock(Data))) {
      // The block's own size bounds the search for the terminator, so clipboard data without one
      // is not read past its end.
      Text.assign(Units, Units + wcsnlen(Units, GlobalSize(Data) / sizeof(wchar_t)));
      GlobalUnlock(Data);
    }
  }
  CloseClipboard();
  // Only the text of the result is used here; the cursor argument is simply the end of the pasted
  // text.
  const std::u16string Kept = name::FieldText(Text, Text.size()).Text;
  const std::wstring Wide(Kept.begin(), Kept.end());
  // Replaces the selection or inserts at the cursor, and can be undone. The edit then reports
  // EN_CHANGE, so KeepToName still checks the field as a whole.
  SendMessageW(Field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Wide.c_str()));
}

// A key the field refuses types nothing, so that it neither moves the cursor nor replaces a selection; the
// control keys (Backspace, Ctrl+V and the like) go on. Enter, Esc and Tab never reach the field as characters.
LRESULT CALLBACK FieldProc(HWND Field, UINT Message, WPARAM WParam, LPARAM LParam) {
  const auto Original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Field, GWLP_USERDATA));
  if (Message == WM_PASTE) {
    PasteAsName(Field);
    return 0;
  }
  if (Message == WM_CHAR) {
    const auto Character = static_cast<char16_t>(WParam);
    // Backspace (0x08) counts as a control key and goes on unchanged; Tab (0x09) does not, gets 0
    // as Kept below and is dropped.
    const bool Control = Character < 0x20 && Character != u'\t' && Character != u'\r' && Character != u'\n' &&
                         Character != 0x1B;
    if (!Control) {
      // A typographic apostrophe or hyphen goes in as the plain one, as it does pasted.
      const char16_t Kept = Character < 0x20 ? 0 : name::InName(Character);
      if (!Kept) return 0;
      WParam = Kept;
    }
  }
  return CallWindowProcW(Original, Field, Message, WParam, LParam);
}

// The window keeps this object's address in its user data, so the object can't be copied. The
// destructor destroys the window before the members go, while its brushes and fonts still exist.
class TNameDialog {
 public:
  explicit TNameDialog(HINSTANCE Instance);
  TNameDialog(const TNameDialog&) = delete;
  TNameDialog& operator=(const TNameDialog&) = delete;
  ~TNameDialog() {
    if (Window) DestroyWindow(Window);
  }

  // Runs until the pupil gives a name or leaves; true with a name.
  bool Run();

 private:
  friend LRESULT CALLBACK ::ObjectWindowProc<TNameDialog>(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  LRESULT OnMessage(UINT Message, WPARAM WParam, LPARAM LParam);
  // Keeps what the field holds to what a name may hold, whatever brought it: a paste, an input method, a message.
  void KeepToName();
  void Start();
  void Leave();

  // Set by ObjectWindowProc during CreateWindowExW, not from the call's return value; null when
  // creation failed.
  HWND Window = nullptr;
  HWND Question = nullptr;
  HWND Field = nullptr;
  TDpiScale Scale;
  TBrush Background;
  TBrush FieldBackground;
  TFont QuestionFont;
  TFont FieldFont;
  // Done ends the loop in Run; Named is what Run then returns, and stays false when the pupil
  // leaves.
  bool Done = false;
  bool Named = false;
  bool Keeping = false;
};

// Members are initialised in the order they are declared, so Scale must stay declared before the
// fonts, which are created through it.
TNameDialog::TNameDialog(HINSTANCE Instance)
    : Scale(WindowDpi(nullptr)),
      Background(CreateSolidBrush(ToColor(layout::NameDialogColor))),
      FieldBackground(CreateSolidBrush(ToColor(layout::NameFieldColor))),
      QuestionFont(CreateLayoutFont(Scale(layout::NameQuestionFont))),
      FieldFont(CreateLayoutFont(Scale(layout::NameFieldFont))) {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = ObjectWindowProc<TNameDialog>;
  Class.hInstance = Instance;
  Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  Class.hIcon = ProgramIcon(Instance, false);
  Class.hIconSm = ProgramIcon(Instance, true);
  Class.lpszClassName = automation::NameDialogClass;
  RegisterClassExW(&Class);

  const layout::TBounds Client = Scale(layout::NameDialogClient);
  // The layout gives the client area, and the frame is added around it. The left and top edges
  // turn negative, so the size is a difference: edges at -3 and 403 make a width of 406.
  RECT Frame{0, 0, Client.Width, Client.Height};
  AdjustWindowRectEx(&Frame, DialogStyle, FALSE, 0);
  const int Width = Frame.right - Frame.left;
  const int Height = Frame.bottom - Frame.top;
  // In the middle of the screen, where the drill's window will open.
  RECT Work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &Work, 0);
  // Centred in the work area, which leaves out the taskbar: a window 420 wide in an area from 0 to
  // 1920 starts at 750.
  CreateWindowExW(0, automation::NameDialogClass, WideFromUtf8(FormCaptionOf(drill::Exercises()).c_str()).c_str(),
                  DialogStyle, Work.left + (Work.right - Work.left - Width) / 2,
                  Work.top + (Work.bottom - Work.top - Height) / 2, Width, Height, nullptr, nullptr, Instance, this);
  if (!Window) return;

  const layout::TPoint At{Scale(layout::NameQuestionPosition.Left), Scale(layout::NameQuestionPosition.Top)};
  Question = CreateWindowExW(0, L"STATIC", WideFromUtf8(layout::NameQuestion).c_str(),
                             WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX, At.Left, At.Top,
                             Client.Width - 2 * At.Left, Scale(layout::NameQuestionFont.PixelHeight * 3 / 2), Window,
                             MenuId(automation::NameQuestionId), Instance, nullptr);
  SendMessageW(Question, WM_SETFONT, reinterpret_cast<WPARAM>(QuestionFont.get()), FALSE);

  const layout::TBounds Box = Scale(layout::NameFieldBounds);
  Field = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                          Box.Left, Box.Top, Box.Width, Box.Height, Window, MenuId(automation::NameFieldId), Instance,
                          nullptr);
  SendMessageW(Field, WM_SETFONT, reinterpret_cast<WPARAM>(FieldFont.get()), FALSE);
  // The edit's own procedure must be stored before FieldProc replaces it, because FieldProc reads
  // it from the user data on its first message.
  SetWindowLongPtrW(Field, GWLP_USERDATA, GetWindowLongPtrW(Field, GWLP_WNDPROC));
  SetWindowLongPtrW(Field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FieldProc));

  GiveAccessibleObject(Question, {ROLE_SYSTEM_STATICTEXT, nullptr, nullptr, false});
  GiveAccessibleObject(Field, {ROLE_SYSTEM_TEXT, layout::NameQuestion, nullptr, false, true});
}

bool TNameDialog::Run() {
  if (!Window) return false;
  ShowWindow(Window, SW_SHOW);
  UpdateWindow(Window);
  SetForegroundWindow(Window);
  SetFocus(Field);
  MSG Message;
  while (!Done) {
    // Zero means WM_QUIT and a negative value an error; either counts as leaving without a name.
    if (GetMessageW(&Message, nullptr, 0, 0) <= 0) return false;
    // Enter and Esc are the dialog's, whichever of its windows has the keyboard.
    const bool Ours = Message.hwnd == Window || IsChild(Window, Message.hwnd);
    if (Ours && Message.message == WM_KEYDOWN && (Message.wParam == VK_RETURN || Message.wParam == VK_ESCAPE)) {
      if (Message.wParam == VK_RETURN)
        Start();
      else
        Leave();
      // Skipping TranslateMessage keeps the key from becoming a character in the field. After
      // Start refuses an empty name, Done is still false and the loop goes on.
      continue;
    }
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
  return Named;
}

void TNameDialog::Start() {
  std::string Name = name::TakenName(FieldTextOf(Field));
  if (Name.empty()) return;
  drill::SetPupilName(std::move(Name));
  Named = true;
  Done = true;
}

void TNameDialog::Leave() { Done = true; }

void TNameDialog::KeepToName() {
  if (Keeping) return;
  const std::u16string Text = FieldTextOf(Field);
  DWORD Cursor = 0;
  // Only the end of the selection is asked for; it serves as the cursor.
  SendMessageW(Field, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&Cursor));
  const name::TFieldText Kept = name::FieldText(Text, Cursor);
  if (Kept.Text == Text) return;
  // SetWindowTextW raises EN_CHANGE again before it returns, which would re-enter this method; the
  // flag turns that call away.
  Keeping = true;
  const std::wstring Wide(Kept.Text.begin(), Kept.Text.end());
  SetWindowTextW(Field, Wide.c_str());
  // Setting the text moves the cursor to the start, so it is put back where FieldText says it
  // belongs in the kept text.
  SendMessageW(Field, EM_SETSEL, Kept.Cursor, Kept.Cursor);
  Keeping = false;
}

LRESULT TNameDialog::OnMessage(UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_COMMAND:
      if (reinterpret_cast<HWND>(LParam) == Field && HIWORD(WParam) == EN_CHANGE) KeepToName();
      return 0;
    // The dialog itself takes no typing, so focus it receives, as when it is activated again,
    // passes to the field.
    case WM_SETFOCUS:
      if (Field) SetFocus(Field);
      return 0;
    case WM_ERASEBKGND: {
      RECT Client;
      GetClientRect(Window, &Client);
      FillRect(reinterpret_cast<HDC>(WParam), &Client, Background.get());
      // Nonzero says the background is done; the window class has no brush of its own.
      return 1;
    }
    case WM_CTLCOLORSTATIC: {
      const auto Dc = reinterpret_cast<HDC>(WParam);
      SetTextColor(Dc, ToColor(layout::NameQuestionFont.Color));
      SetBkColor(Dc, ToColor(layout::NameDialogColor));
      // The brush fills the control around the text and the background colour lies behind the
      // letters, so both use the same colour. The dialog still owns the brush.
      return reinterpret_cast<LRESULT>(Background.get());
    }
    case WM_CTLCOLOREDIT: {
      const auto Dc = reinterpret_cast<HDC>(WParam);
      SetTextColor(Dc, ToColor(layout::NameFieldFont.Color));
      SetBkColor(Dc, ToColor(layout::NameFieldColor));
      return reinterpret_cast<LRESULT>(FieldBackground.get());
    }
    case WM_CLOSE:
      // Closing only ends the loop; the window itself goes with the dialog object.
      Leave();
      return 0;
    case WM_NCDESTROY:
      Window = nullptr;
      break;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

}  // namespace

// Needs the exercises in use already, as the caption comes from them. The dialog's window is gone
// by the time this returns.
bool AskPupilName(HINSTANCE Instance) {
  TNameDialog Dialog(Instance);
  return Dialog.Run();
}

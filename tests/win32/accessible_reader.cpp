// SPDX-License-Identifier: MIT
#include "accessible_reader.h"

#include "drill_window.h"
#include "expect.h"
#include "win32_text.h"

namespace {

VARIANT ChildVariant(long Child) {
  VARIANT Id;
  VariantInit(&Id);
  // Accessibility calls take a child as a VT_I4 variant; CHILDID_SELF, which is 0, stands for the
  // object itself.
  Id.vt = VT_I4;
  Id.lVal = Child;
  return Id;
}

std::wstring Take(BSTR Text) {
  // A BSTR carries its own length, so characters after an embedded null are kept; a null BSTR
  // reads as empty text.
  std::wstring Taken = Text ? std::wstring(Text, SysStringLen(Text)) : std::wstring();
  // The caller owns a string it gets from a property, so Take uses it up: Text must not be touched
  // afterwards. Null is allowed here.
  SysFreeString(Text);
  return Taken;
}

std::string Error(HRESULT Result) {
  // "0x", eight digits and the closing null take 11 characters; E_INVALIDARG reads 0x80070057.
  char Text[16];
  std::snprintf(Text, sizeof Text, "0x%08lX", static_cast<unsigned long>(Result));
  return Text;
}

}  // namespace

TAccessibleReader::TAccessibleReader(HWND Window) : Window(Window) {
  // Object receives a counted reference, which the destructor gives back. This is also why the
  // class cannot be copied: two readers would release the same reference.
  const HRESULT Result = AccessibleObjectFromWindow(Window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                    reinterpret_cast<void**>(&Object));
  Check(SUCCEEDED(Result) && Object, "no accessible object for the client area of window " +
                                         Utf8FromWide(TDrillWindow::Text(Window)) + ": " + Error(Result));
}

TAccessibleReader::~TAccessibleReader() {
  if (Object) Object->Release();
}

std::wstring TAccessibleReader::Name(long Child) const {
  BSTR Text = nullptr;
  const HRESULT Result = Object->get_accName(ChildVariant(Child), &Text);
  // SUCCEEDED also accepts S_FALSE, the answer of an object without a name; Text is then null and
  // the result is empty.
  Expect(SUCCEEDED(Result), "get_accName(" + std::to_string(Child) + ") failed: " + Error(Result));
  return Take(Text);
}

std::wstring TAccessibleReader::Description(long Child) const {
  BSTR Text = nullptr;
  const HRESULT Result = Object->get_accDescription(ChildVariant(Child), &Text);
  Expect(SUCCEEDED(Result), "get_accDescription(" + std::to_string(Child) + ") failed: " + Error(Result));
  return Take(Text);
}

std::wstring TAccessibleReader::Value(long Child) const {
  BSTR Text = nullptr;
  const HRESULT Result = Object->get_accValue(ChildVariant(Child), &Text);
  Expect(SUCCEEDED(Result), "get_accValue(" + std::to_string(Child) + ") failed: " + Error(Result));
  return Take(Text);
}

// The role and the state are read by getters of the same signature, so a pointer to the member
// function serves both; What names the getter in the failure text.
long TAccessibleReader::Number(HRESULT (STDMETHODCALLTYPE IAccessible::*Get)(VARIANT, VARIANT*), long Child,
                               const char* What) const {
  VARIANT Value;
  VariantInit(&Value);
  const HRESULT Result = (Object->*Get)(ChildVariant(Child), &Value);
  // Stricter than the text properties: S_FALSE fails, and so does a role given as a string, which
  // the interface permits.
  Expect(Result == S_OK && Value.vt == VT_I4,
         std::string(What) + "(" + std::to_string(Child) + ") failed: " + Error(Result));
  // The union's lVal is meaningful only for VT_I4, so any other type gives 0.
  return Value.vt == VT_I4 ? Value.lVal : 0;
}

long TAccessibleReader::Role(long Child) const { return Number(&IAccessible::get_accRole, Child, "get_accRole"); }

long TAccessibleReader::State(long Child) const { return Number(&IAccessible::get_accState, Child, "get_accState"); }

RECT TAccessibleReader::Location(long Child) const {
  long Left = 0, Top = 0, Width = 0, Height = 0;
  const HRESULT Result = Object->accLocation(&Left, &Top, &Width, &Height, ChildVariant(Child));
  Expect(Result == S_OK, "accLocation(" + std::to_string(Child) + ") failed: " + Error(Result));
  // accLocation answers with a size, not a far corner: 10, 20, 100, 30 becomes 10, 20, 110, 50.
  return {Left, Top, Left + Width, Top + Height};
}

long TAccessibleReader::ChildCount() const {
  long Count = 0;
  const HRESULT Result = Object->get_accChildCount(&Count);
  Expect(Result == S_OK, "get_accChildCount failed: " + Error(Result));
  return Count;
}

std::vector<long> TAccessibleReader::Children() const {
  const long Count = ChildCount();
  std::vector<VARIANT> Found(static_cast<std::size_t>(Count));
  // AccessibleChildren may fill fewer places than asked for, so only the first Obtained entries
  // are read.
  long Obtained = 0;
  const HRESULT Result = AccessibleChildren(Object, 0, Count, Found.data(), &Obtained);
  Expect(SUCCEEDED(Result), "AccessibleChildren failed: " + Error(Result));
  std::vector<long> Ids;
  for (long I = 0; I < Obtained; ++I) {
    VARIANT& Child = Found[static_cast<std::size_t>(I)];
    Expect(Child.vt == VT_I4, "child " + std::to_string(I) + " is not a simple element (type " +
                                 std::to_string(Child.vt) + ")");
    // The id is copied before the variant is cleared; clearing releases the object if the child
    // came as one.
    Ids.push_back(Child.lVal);
    VariantClear(&Child);
  }
  return Ids;
}

long TAccessibleReader::Focus() const {
  VARIANT Focus;
  VariantInit(&Focus);
  const HRESULT Result = Object->get_accFocus(&Focus);
  Expect(SUCCEEDED(Result), "get_accFocus failed: " + Error(Result));
  // -1 cannot be confused with CHILDID_SELF, which is 0 and means that the control itself has the
  // focus. An answer given as an object also reads as -1.
  const long Id = Focus.vt == VT_I4 ? Focus.lVal : -1;
  VariantClear(&Focus);
  return Id;
}

long TAccessibleReader::HitTest(POINT Screen) const {
  VARIANT Hit;
  VariantInit(&Hit);
  const HRESULT Result = Object->accHitTest(Screen.x, Screen.y, &Hit);
  Expect(SUCCEEDED(Result), "accHitTest failed: " + Error(Result));
  // A point outside the object leaves the variant empty, which gives -1; 0 is the object itself,
  // hit where no child lies.
  const long Id = Hit.vt == VT_I4 ? Hit.lVal : -1;
  VariantClear(&Hit);
  return Id;
}

long TAccessibleReader::Navigate(long Direction, long Start) const {
  VARIANT End;
  VariantInit(&End);
  const HRESULT Result = Object->accNavigate(Direction, ChildVariant(Start), &End);
  Expect(SUCCEEDED(Result), "accNavigate(" + std::to_string(Direction) + ", " + std::to_string(Start) +
                                ") failed: " + Error(Result));
  // S_FALSE means that nothing lies in that direction. It passes the check above, so the result
  // must be S_OK before the id counts.
  const long Id = Result == S_OK && End.vt == VT_I4 ? End.lVal : -1;
  VariantClear(&End);
  return Id;
}

// Takes the variant as it is instead of an id, so a test can also send a type other than VT_I4.
// Like the other Ask methods, it checks nothing and hands the result back.
HRESULT TAccessibleReader::AskName(const VARIANT& Child) const {
  BSTR Text = nullptr;
  const HRESULT Result = Object->get_accName(Child, &Text);
  // Only the code is wanted, but a string that did arrive still has to be freed.
  SysFreeString(Text);
  return Result;
}

HRESULT TAccessibleReader::AskChild(long Child) const {
  IDispatch* Found = nullptr;
  const HRESULT Result = Object->get_accChild(ChildVariant(Child), &Found);
  // A child with an object of its own comes with a counted reference; a simple element gives none.
  if (Found) Found->Release();
  return Result;
}

HRESULT TAccessibleReader::AskLocation(long Child) const {
  long Left = 0, Top = 0, Width = 0, Height = 0;
  return Object->accLocation(&Left, &Top, &Width, &Height, ChildVariant(Child));
}

HRESULT TAccessibleReader::AskNavigate(long Direction, long Start) const {
  VARIANT End;
  VariantInit(&End);
  const HRESULT Result = Object->accNavigate(Direction, ChildVariant(Start), &End);
  // End may hold an object, which clearing releases.
  VariantClear(&End);
  return Result;
}

HRESULT TAccessibleReader::AskSelect(long Flags, long Child) const {
  return Object->accSelect(Flags, ChildVariant(Child));
}

std::string StateText(long State) {
  std::string Text;
  // The order of this table, not of the bits, sets the order of the words: a focused, focusable
  // control always reads "focused focusable".
  const std::pair<long, const char*> Names[] = {
      {STATE_SYSTEM_FOCUSED, "focused"},       {STATE_SYSTEM_FOCUSABLE, "focusable"},
      {STATE_SYSTEM_SELECTED, "selected"},     {STATE_SYSTEM_SELECTABLE, "selectable"},
      {STATE_SYSTEM_INVISIBLE, "invisible"},   {STATE_SYSTEM_OFFSCREEN, "offscreen"},
      {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_READONLY, "read-only"}};
  for (const auto& [Flag, Name] : Names)
    if (State & Flag) Text += std::string(Text.empty() ? "" : " ") + Name;
  // Flags outside the table are dropped, so "normal" means that none of the listed ones is set,
  // not that State is 0.
  return Text.empty() ? "normal" : Text;
}

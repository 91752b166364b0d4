// SPDX-License-Identifier: MIT
#include "label_announcer.h"

namespace {

// Lays a window procedure over a control's own, so that a request for its client object is
// answered here and other messages go on to the control. What this needs hangs on the window as a
// property, from GiveAccessibleObject until WM_NCDESTROY. The announcements raise events on that
// same client object.
constexpr const wchar_t* AttachmentProperty = L"PascalDrill.Accessible";

// What a control carries besides its own window procedure: the procedure it had, and its accessible object.
struct TAttachment {
  WNDPROC Previous;
  TControlSpeech Speech;
  TAccessibleSlot Accessible;
};

LRESULT CALLBACK AccessibleControlProc(HWND Control, UINT Message, WPARAM WParam, LPARAM LParam) {
  auto* Attachment = static_cast<TAttachment*>(GetPropW(Control, AttachmentProperty));
  if (!Attachment) return DefWindowProcW(Control, Message, WParam, LParam);
  const WNDPROC Previous = Attachment->Previous;
  switch (Message) {
    case WM_GETOBJECT:
      if (AsksForClient(LParam))
        return Attachment->Accessible.Answer(
            WParam, [&] { return new TControlAccessible(Control, Attachment->Speech); });
      break;
    case WM_NCDESTROY:
      // Previous was copied out above because the call below still needs it after the attachment
      // is deleted.
      SetWindowLongPtrW(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Previous));
      RemovePropW(Control, AttachmentProperty);
      delete Attachment;
      break;
  }
  return CallWindowProcW(Previous, Control, Message, WParam, LParam);
}

void Raise(DWORD Event, HWND Control) { NotifyWinEvent(Event, Control, OBJID_CLIENT, CHILDID_SELF); }

}  // namespace

// Once per control: a second call would record AccessibleControlProc as its own predecessor, and
// messages would circle without end.
void GiveAccessibleObject(HWND Control, TControlSpeech Speech) {
  auto* Attachment = new TAttachment{
      reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Control, GWLP_WNDPROC)), Speech, {}};
  // Set before the procedure is swapped, since AccessibleControlProc passes over the control's own
  // procedure when it finds no property.
  SetPropW(Control, AttachmentProperty, Attachment);
  SetWindowLongPtrW(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AccessibleControlProc));
}

void AnnounceLabel(HWND Label) {
  if (!IsWindowVisible(Label) || GetWindowTextLengthW(Label) == 0) return;
  Raise(EVENT_OBJECT_NAMECHANGE, Label);
  Raise(EVENT_SYSTEM_ALERT, Label);
}

void AnnounceHelp(HWND Memo) {
  if (IsWindowVisible(Memo)) Raise(EVENT_SYSTEM_ALERT, Memo);
}

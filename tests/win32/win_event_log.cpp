// SPDX-License-Identifier: MIT
#include "win_event_log.h"

#include <oleacc.h>

#include <algorithm>

#include "drill_window.h"
#include "expect.h"
#include "win32_text.h"

namespace {

// Records the accessibility events that other processes raise, reading what each object says as
// its event arrives, and lets a test wait for those it expects. The events reach Callback while
// this thread takes messages, so Mark, WaitFor and Drain pump, whereas Since shows what has
// already come. Callback is static and finds its log through Listening, so one log at a time can
// listen. Reading an object may let the next event in before the current one is stored; sequence
// numbers keep the log in order.
TWinEventLog* Listening = nullptr;

// The events a screen reader speaks from; every other one is left out of the log.
bool Spoken(DWORD Event) {
  return Event == EVENT_OBJECT_FOCUS || Event == EVENT_OBJECT_NAMECHANGE || Event == EVENT_SYSTEM_ALERT ||
         Event == EVENT_SYSTEM_FOREGROUND || Event == EVENT_OBJECT_VALUECHANGE;
}

// Takes the string over and frees it, since whoever calls an accessibility getter owns the BSTR it
// returns. A null gives an empty string.
std::wstring Take(BSTR Text) {
  std::wstring Taken = Text ? std::wstring(Text, SysStringLen(Text)) : std::wstring();
  SysFreeString(Text);
  return Taken;
}

}  // namespace

std::string TReaderEvent::Kind() const {
  switch (Event) {
    case EVENT_OBJECT_FOCUS: return "focus";
    case EVENT_OBJECT_NAMECHANGE: return "name change";
    case EVENT_SYSTEM_ALERT: return "alert";
    case EVENT_SYSTEM_FOREGROUND: return "foreground";
    case EVENT_OBJECT_VALUECHANGE: return "value change";
    default: return "event " + std::to_string(Event);
  }
}

std::string TReaderEvent::Told() const {
  if (FAILED(Read)) return "(unreadable: error " + std::to_string(static_cast<unsigned long>(Read)) + ")";
  return "\"" + Utf8FromWide(Name) + "\"" + (Description.empty() ? "" : ", \"" + Utf8FromWide(Description) + "\"");
}

TWinEventLog::TWinEventLog() {
  Listening = this;
  // Out of context, the callback runs on this thread and needs no DLL in the watched processes.
  // The two zeros mean any process and any thread; Since picks out the followed thread later.
  Hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Callback, 0, 0,
                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  Check(Hook != nullptr, "cannot hook WinEvents: error " + std::to_string(GetLastError()));
}

TWinEventLog::~TWinEventLog() {
  UnhookWinEvent(Hook);
  Listening = nullptr;
}

void CALLBACK TWinEventLog::Callback(HWINEVENTHOOK, DWORD Event, HWND Window, LONG Object, LONG Child, DWORD Thread,
                                     DWORD) {
  if (!Listening || !Spoken(Event)) return;
  TWinEventLog& Log = *Listening;
  // The sequence is taken before anything that pumps messages, which may bring the next events in.
  TReaderEvent Record{Log.NextSequence++, Event, Window, Object, Child, E_FAIL, {}, {}};
  // A foreground event is told by the window's own text, without asking for an accessible object.
  if (Event == EVENT_SYSTEM_FOREGROUND) {
    Record.Name = TDrillWindow::Text(Window);
    Record.Read = S_OK;
  } else {
    IAccessible* Accessible = nullptr;
    VARIANT Which;
    VariantInit(&Which);
    // The object may be gone by now. The event is logged all the same, with the error in Read and
    // an empty name.
    Record.Read = AccessibleObjectFromEvent(Window, static_cast<DWORD>(Object), static_cast<DWORD>(Child),
                                            &Accessible, &Which);
    if (SUCCEEDED(Record.Read) && Accessible) {
      BSTR Text = nullptr;
      if (Accessible->get_accName(Which, &Text) == S_OK) Record.Name = Take(Text);
      // Take has freed the name, so its old address is cleared before the next getter.
      Text = nullptr;
      if (Accessible->get_accDescription(Which, &Text) == S_OK) Record.Description = Take(Text);
      VARIANT Value;
      VariantInit(&Value);
      // A role may also come as a string; it is then left at 0.
      if (Accessible->get_accRole(Which, &Value) == S_OK && Value.vt == VT_I4) Record.Role = Value.lVal;
      VariantClear(&Value);
      if (Accessible->get_accState(Which, &Value) == S_OK && Value.vt == VT_I4) Record.State = Value.lVal;
      VariantClear(&Value);
      Accessible->Release();
    }
    VariantClear(&Which);
  }
  // If event 5 came in while event 4 was being read, 5 is stored already and 4 is put in front of
  // it.
  const auto At = std::upper_bound(Log.Events.begin(), Log.Events.end(), Record.Sequence,
                                   [](long Sequence, const TReaderEvent& E) { return Sequence < E.Sequence; });
  // Threads runs parallel to Events, one entry for one event. It is filled first because inserting
  // into Events invalidates At.
  Log.Threads.insert(Log.Threads.begin() + (At - Log.Events.begin()), Thread);
  Log.Events.insert(At, Record);
}

void TWinEventLog::Pump() {
  MSG Message;
  while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
  }
}

// The position counts events of every thread, as Since leaves out the other threads only after
// indexing by it.
std::size_t TWinEventLog::Mark() {
  Pump();
  return Events.size();
}

TEvents TWinEventLog::Since(std::size_t Mark) const {
  TEvents Chosen;
  for (std::size_t I = Mark; I < Events.size(); ++I)
    if (Threads[I] == Thread_) Chosen.push_back(Events[I]);
  return Chosen;
}

// Until is given the whole list since Mark each time, not just the news, and is asked at least
// once even with a time-out of 0. After a time-out the events heard so far are returned.
TEvents TWinEventLog::WaitFor(std::size_t Mark, const std::string& What,
                              const std::function<bool(const TEvents&)>& Until, DWORD TimeoutMs) {
  const ULONGLONG Deadline = GetTickCount64() + TimeoutMs;
  for (;;) {
    Pump();
    TEvents Now = Since(Mark);
    if (Until(Now)) return Now;
    if (GetTickCount64() >= Deadline) {
      std::string Heard;
      for (const TReaderEvent& E : Now) Heard += "\n    " + E.Kind() + ": " + E.Told();
      Expect(false, "timed out after " + std::to_string(TimeoutMs) + " ms waiting for " + What +
                        (Heard.empty() ? "; nothing was heard" : "; heard:" + Heard));
      return Now;
    }
    // Wakes for a message or after 20 ms, so the deadline is noticed even in silence.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

void TWinEventLog::Drain(HWND Form) {
  SendMessageW(Form, WM_NULL, 0, 0);
  Pump();
}

// The result points into Events, so it must not outlive that list or be kept across a change to
// it. A negative Child matches any child.
const TReaderEvent* FindEvent(const TEvents& Events, DWORD Kind, HWND From, LONG Child) {
  for (const TReaderEvent& E : Events)
    if (E.Is(Kind, From) && (Child < 0 || E.Child == Child)) return &E;
  return nullptr;
}

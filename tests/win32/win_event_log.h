// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// What a screen reader hears from the program: the WinEvents it raises, caught out of context as NVDA catches them,
// with what the object each one names says at that moment.
struct TReaderEvent {
  long Sequence;  // the order in which the events came; callbacks re-enter, so not the order they were logged in
  DWORD Event;
  HWND Window;
  LONG Object;
  LONG Child;
  HRESULT Read;  // how reading the object went
  std::wstring Name;
  std::wstring Description;
  long Role = 0;
  long State = 0;

  // An event of the kind about the window's own object: its client area, or the window for the foreground.
  bool Is(DWORD Kind, HWND From) const {
    return Event == Kind && Window == From && (Object == OBJID_CLIENT || Kind == EVENT_SYSTEM_FOREGROUND);
  }
  // What a reader says for it: the name, and the description after it.
  std::string Told() const;
  std::string Kind() const;
};

using TEvents = std::vector<TReaderEvent>;

class TWinEventLog {
 public:
  // Hooks every process but this one, from before the program starts.
  TWinEventLog();
  TWinEventLog(const TWinEventLog&) = delete;
  TWinEventLog& operator=(const TWinEventLog&) = delete;
  ~TWinEventLog();

  // From now on only the events raised on the program's window thread count.
  void Follow(DWORD Thread) { Thread_ = Thread; }
  // The position after the events so far: Since(Mark()) is what comes next.
  std::size_t Mark();
  TEvents Since(std::size_t Mark) const;
  // Takes the events that come until Until holds for those since Mark; fails after the time-out.
  TEvents WaitFor(std::size_t Mark, const std::string& What, const std::function<bool(const TEvents&)>& Until,
                  DWORD TimeoutMs = 5000);
  // Takes the events already raised, as a barrier: a sent message is answered after the program's earlier events.
  void Drain(HWND Form);

 private:
  static void CALLBACK Callback(HWINEVENTHOOK, DWORD Event, HWND Window, LONG Object, LONG Child, DWORD Thread, DWORD);
  void Pump();

  HWINEVENTHOOK Hook = nullptr;
  DWORD Thread_ = 0;
  long NextSequence = 0;
  TEvents Events;  // in the order of Sequence
  std::vector<DWORD> Threads;
};

// The first event of the kind from the window, and the child it names, or none.
const TReaderEvent* FindEvent(const TEvents& Events, DWORD Kind, HWND From, LONG Child = -1);

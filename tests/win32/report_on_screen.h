// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// The window in which the program shows a teacher a text (the faults of a file), as a test finds it from outside:
// a dialog of the system's class with the report's heading, body and button.
struct TReportOnScreen {
  HWND Window = nullptr;
  HWND Heading = nullptr;
  HWND Body = nullptr;
  HWND Button = nullptr;

  explicit operator bool() const { return Window != nullptr; }
};

// The report that Dialog is, or none when it is another dialog, a message box say.
TReportOnScreen ReportOf(HWND Dialog);
// What it says: the heading, an empty line and the body, its lines ending in \n as the program was given them.
std::string ReportText(const TReportOnScreen& Report);
// The body's text as the edit control holds it, lines ending in CR LF.
std::wstring BodyText(const TReportOnScreen& Report);

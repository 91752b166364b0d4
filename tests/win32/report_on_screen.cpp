// SPDX-License-Identifier: MIT
#include "report_on_screen.h"

#include "automation.h"
#include "drill_window.h"
#include "win32_text.h"

// Recognises a report dialog from outside its process and reads its text: ReportOf gives handles
// that are all set or all null, and BodyText and ReportText read through them, so a caller tests
// the result first.
TReportOnScreen ReportOf(HWND Dialog) {
  wchar_t Class[64] = {};
  GetClassNameW(Dialog, Class, 64);
  TReportOnScreen Report{Dialog, GetDlgItem(Dialog, automation::ReportHeadingId),
                         GetDlgItem(Dialog, automation::ReportBodyId), GetDlgItem(Dialog, IDOK)};
  // A message box has the class #32770 too, so the three controls must be there as well.
  if (std::wstring(Class) != L"#32770" || !Report.Heading || !Report.Body || !Report.Button) return {};
  return Report;
}

std::wstring BodyText(const TReportOnScreen& Report) { return TDrillWindow::ControlText(Report.Body); }

std::string ReportText(const TReportOnScreen& Report) {
  std::wstring Body;
  for (const wchar_t C : BodyText(Report))
    if (C != L'\r') Body += C;
  return Utf8FromWide(TDrillWindow::Text(Report.Heading) + L"\n\n" + Body);
}

// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// What the window offers to automation and accessibility tools besides the standard controls' own messages: its
// window classes, the ids of its controls and the grid's messages. The automation test relies on these.
namespace automation {

constexpr const wchar_t* FormClass = L"TForm1";
constexpr const wchar_t* GridClass = L"TStringGrid";
// The dialog that asks the pupil's name before the first task, where the teacher's file wants it.
constexpr const wchar_t* NameDialogClass = L"TNameDialog";

// Control ids, as GetDlgCtrlID gives them; N1 is the menu command's id.
constexpr int Label1Id = 101;
constexpr int Label2Id = 102;
constexpr int Label3Id = 103;
constexpr int Label4Id = 104;
constexpr int Label5Id = 105;
constexpr int StringGrid1Id = 106;
constexpr int Memo1Id = 107;
// The result screen's line of a record that could not be saved.
constexpr int NotSavedId = 108;
constexpr int N1Id = 201;
// The name dialog's question (a static control) and its field (an edit control).
constexpr int NameQuestionId = 301;
constexpr int NameFieldId = 302;

// The window of a text for the teacher (the faults of an exercise file), a dialog of the system's class: its heading
// (a static control), its body (a read-only edit control) and its OK button, which has the id IDOK.
constexpr int ReportHeadingId = 301;
constexpr int ReportBodyId = 302;

// The grid's messages, all answered without pointers so that they work from another process.
// Returns the current cell as MAKELRESULT(column, row).
constexpr UINT GridGetCurrentCell = WM_USER + 1;
// Moves the current cell to column wParam, row lParam as a click there does, with the selection event; returns
// the current cell afterwards, as GridGetCurrentCell. A disabled grid does not move.
constexpr UINT GridSelectCell = WM_USER + 2;
// Returns the UTF-16 unit at index lParam of the text of the cell MAKEWPARAM(column, row), or -1 past its end.
constexpr UINT GridGetCellChar = WM_USER + 3;
// Returns the first column and row in view as MAKELRESULT(column, row).
constexpr UINT GridGetTopLeft = WM_USER + 4;

}  // namespace automation

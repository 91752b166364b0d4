// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "accessible_reader.h"
#include "drill_window.h"
#include "win_event_log.h"

// The checks of what a screen reader is told, step by step, on the program's window, with the WinEvents it hears.

// A cell's child id in the grid's object: row by row from 1.
long IdOf(TCell Cell);
// What a reader is told of a cell that shows this: its character, a space as a word.
std::wstring NameOf(const std::wstring& Shown);
// "строка R, столбец C", counted from 1.
std::wstring PlaceOf(TCell Cell);
// A step's name in the log.
void Heading(const std::string& Text);

struct TListener {
  TWinEventLog& Log;
  TDrillWindow& Window;

  // The program is there and answers.
  void CheckRunning(const std::string& After) const;
  // The events raised until Until holds, printed under the step's name.
  TEvents Hear(std::size_t Mark, const std::string& What, const std::function<bool(const TEvents&)>& Until) const;
  // The cell's focus event, with what it must say: the cell's character and its row and column.
  void CheckCellFocus(const TEvents& Heard, TCell Cell) const;
  void Move(const char* Key, TCell To) const;
  // A key typed into the current cell: the cell's new character is told, and only that.
  TEvents Type(const std::string& What, const std::function<void()>& Send, TCell Cell, const std::wstring& Shows,
               const std::function<bool(const TEvents&)>& AlsoUntil = nullptr) const;
  // The labels' alerts, each saying the label's text, in the order of the labels.
  void CheckAlerts(const TEvents& Heard, const std::vector<HWND>& Labels, const std::string& What) const;
  // The statement's labels that hold text; an empty one is not told.
  std::vector<HWND> StatementLabels() const;
  void CheckNoAlertFromEmptyLabels(const TEvents& Heard) const;
  void CheckVerdict(const TEvents& Heard, const std::wstring& Verdict) const;
  // Requests a reader should never make, and one it may make at any time; the program must take them all.
  void AskAmiss(const std::string& When) const;
  void CheckLabel(HWND Label, const char* Name, long Role) const;
  void CheckHelp(bool ShownNow) const;
  // Every control by its window and OBJID_CLIENT, and every cell of the grid.
  void WalkTree() const;
  // accNavigate in the four directions from cells inside the grid and on its edges.
  void CheckNavigation(const TAccessibleReader& Grid) const;
};

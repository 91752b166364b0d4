// SPDX-License-Identifier: MIT
#include "recording_window.h"

#include <gtest/gtest.h>

#include "charset.h"

using drill::TControl;

namespace {
// A control left out of this list has no entry in Visible, and asking for its visibility before it
// is set would throw.
constexpr TControl AllControls[] = {TControl::Label1, TControl::Label2, TControl::Label3, TControl::Label4,
                                    TControl::Label5, TControl::StringGrid1, TControl::Memo1};
}  // namespace

const char* NameOf(TControl Control) {
  // Without a default case, compilers can warn when a control is added to the enumeration but not
  // here.
  switch (Control) {
    case TControl::Label1: return "Label1";
    case TControl::Label2: return "Label2";
    case TControl::Label3: return "Label3";
    case TControl::Label4: return "Label4";
    case TControl::Label5: return "Label5";
    case TControl::StringGrid1: return "StringGrid1";
    case TControl::Memo1: return "Memo1";
  }
  return "?";
}

std::string Utf8(const std::string& Windows1251) { return drill::Utf8FromWindows1251(Windows1251); }

RecordingWindow::RecordingWindow() {
  // Visibility is read with at(), which throws for a missing key, so each control listed gets an
  // entry; only Memo1 starts hidden.
  for (TControl Control : AllControls) Visible[Control] = Control != TControl::Memo1;
  // Label1 gets no caption here, so Caption throws for it until SetCaption is called.
  for (TControl Label : {TControl::Label2, TControl::Label3, TControl::Label4, TControl::Label5})
    Captions[Label] = "";
  // Only these three labels have a starting place; Position throws for any other control until
  // MoveLabel sets it.
  Positions[TControl::Label2] = {72, 56};
  Positions[TControl::Label3] = {72, 80};
  Positions[TControl::Label4] = {72, 104};
}

void RecordingWindow::SetCellText(int ACol, int ARow, const std::string& Text) {
  // The test fails but goes on, so the return is what keeps the write below inside the array.
  if (ACol < 0 || ACol >= drill::GridColumns || ARow < 0 || ARow >= drill::GridRows) {
    ADD_FAILURE() << "cell outside the grid: " << ACol << ", " << ARow;
    return;
  }
  // The log entry is built from the converted text, so Find must be given UTF-8.
  Cells[ACol][ARow] = Utf8(Text);
  Log.push_back("cell " + std::to_string(ACol) + " " + std::to_string(ARow) + " " + Cells[ACol][ARow]);
}

void RecordingWindow::RepaintGrid() {
  Log.push_back("repaint");
}

void RecordingWindow::SetVisible(TControl Control, bool Shown) {
  Visible[Control] = Shown;
  Log.push_back(std::string("visible ") + NameOf(Control) + (Shown ? " 1" : " 0"));
}

bool RecordingWindow::IsHelpVisible() const { return Visible.at(TControl::Memo1); }

void RecordingWindow::DisableGrid() {
  GridEnabled = false;
  Log.push_back("disable grid");
}

void RecordingWindow::MoveLabel(TControl Label, int Left, int Top) {
  Positions[Label] = {Left, Top};
  Log.push_back(std::string("move ") + NameOf(Label) + " " + std::to_string(Left) + " " + std::to_string(Top));
}

void RecordingWindow::SetCaption(TControl Label, const std::string& Caption) {
  Captions[Label] = Utf8(Caption);
  Log.push_back(std::string("caption ") + NameOf(Label) + " " + Captions[Label]);
}

void RecordingWindow::SetTimer1Enabled(bool Enabled) {
  // Compared with the old state before it is overwritten: on, on, off, on counts as 2 starts.
  if (Enabled && !TimerEnabled) ++TimerStarts;
  TimerEnabled = Enabled;
  Log.push_back(Enabled ? "timer 1" : "timer 0");
}

std::string RecordingWindow::RowText(int Row) const {
  // Last stops at -1 for an empty row, which gives "". Cells "a", "", "b" and then empty ones give
  // "a·b", the dot keeping the gap visible.
  int Last = drill::GridColumns - 1;
  while (Last >= 0 && Cells[Last][Row].empty()) --Last;
  std::string Text;
  for (int Col = 0; Col <= Last; ++Col) Text += Cells[Col][Row].empty() ? "·" : Cells[Col][Row];
  return Text;
}

int RecordingWindow::Find(const std::string& Entry, int From) const {
  // The search includes From itself, so pass the last index found plus 1 to get the next match;
  // From must not be negative.
  for (int I = From; I < static_cast<int>(Log.size()); ++I)
    if (Log[I] == Entry) return I;
  return -1;
}

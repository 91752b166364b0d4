// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

#include "controls.h"
#include "form_events.h"
#include "results_door.h"

class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QScrollArea;
class TStringGrid;
class TTimer;

// The program's one window. It lays out its controls from the form layout, carries out the engine's window
// operations on them and hands their events to the engine.
class TForm1 final : public QMainWindow, public drill::TFormControls, private TFormEvents {
  Q_OBJECT

 public:
  TForm1();
  ~TForm1() override;

  void SetCellText(int ACol, int ARow, const std::string& Text) override;
  void RepaintGrid() override;
  void SetVisible(drill::TControl Control, bool Visible) override;
  bool IsHelpVisible() const override;
  void DisableGrid() override;
  void MoveLabel(drill::TControl Label, int Left, int Top) override;
  void SetCaption(drill::TControl Label, const std::string& Caption) override;
  void SetTimer1Enabled(bool Enabled) override;

  // Each run leaves a record in the place: once the result is on screen, or marked unfinished when the window
  // closes or the session ends before. Before the run ends.
  void KeepResults(drill::results::TResultsPlace Place, drill::results::TWho Who, drill::results::TRetry Retry = {});

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

 private:
  QWidget* ControlOf(drill::TControl Control) const { return Controls[static_cast<std::size_t>(Control)]; }
  QLabel* LabelOf(drill::TControl Label) const;
  // What the engine writes on a shown label, and a label it shows, is news: the statement of a new task, a verdict,
  // the result. A screen reader reads it out at once.
  void AnnounceLabel(QLabel* Label, bool WasShown);
  // The labels on screen that carry news, read out once the window is first active: the first task's statement is
  // written before a screen reader can know the window.
  void AnnounceShownLabels();
  // F10 puts the keyboard on "Справка", as on Windows; Enter chooses it and Esc leaves it, and either way the keys
  // go back to the grid (or, on the result screen, to the client area).
  void EnterMenuBar();
  void LeaveMenuBar();
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // The client area scrolls over the extent of the visible controls.
  void UpdateScrollRange();
  // The record has been written, or given up: the result screen says so when it failed.
  void ShowWhetherSaved();
  void CloseResults();

  QScrollArea* ClientArea;
  QWidget* Canvas;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  TStringGrid* StringGrid1;
  QPlainTextEdit* Memo1;
  QLabel* LabelNotSaved;
  TTimer* Timer1;
  QMenuBar* MainMenu1;
  QAction* N1;
  // The controls the engine names, in the order of drill::TControl.
  std::array<QWidget*, 7> Controls{};
  bool WasShown = false;
  bool WasActivated = false;
  // Alt is down and no other key came since.
  bool AltAlone = false;
  std::unique_ptr<drill::results::TResultsDoor> Results;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "controls.h"
#include "dpi_scale.h"
#include "form_events.h"
#include "form_layout.h"
#include "grid_view.h"
#include "gdi_object.h"
#include "pause_timer.h"
#include "results_door.h"
#include "string_grid.h"

// The program's one window. It lays out its controls from the form layout, carries out the engine's window
// operations on them and hands their events to the engine. Its client area scrolls when it is smaller than the
// visible controls.
class TForm1 final : public drill::TFormControls, private TFormEvents {
 public:
  static void Register(HINSTANCE Instance);

  explicit TForm1(HINSTANCE Instance);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;
  ~TForm1() override;

  HWND Handle() const { return Window; }
  // Opens the window maximised, its restored bounds as the layout gives them, the grid with the keyboard focus.
  void Show();

  void SetCellText(int ACol, int ARow, const std::string& Text) override;
  void RepaintGrid() override;
  void SetVisible(drill::TControl Control, bool Visible) override;
  bool IsHelpVisible() const override;
  void DisableGrid() override;
  void MoveLabel(drill::TControl Label, int Left, int Top) override;
  void SetCaption(drill::TControl Label, const std::string& Caption) override;
  void SetTimer1Enabled(bool Enabled) override;

  // Each run leaves a record in the place: once the result is on screen, or marked unfinished when the window
  // closes or Windows ends the session before. Before the run ends.
  void KeepResults(drill::results::TResultsPlace Place, drill::results::TWho Who, drill::results::TRetry Retry = {});

 private:
  template <class T>
  friend LRESULT CALLBACK ObjectWindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  LRESULT OnMessage(UINT Message, WPARAM WParam, LPARAM LParam);

  void CreateLabels();
  void CreateMemo();
  void ConnectScreenReaders();
  void SetLabelText(drill::TControl Label, const std::wstring& Text);
  void FitLabelToText(drill::TControl Label);
  void SetSize(drill::TControl Control, const drill::layout::TBounds& Layout);
  LRESULT ColorStatic(HDC Dc, HWND Control);
  void PlaceControl(drill::TControl Control);
  void UpdateScrollBars();
  void Scroll(int Bar, WPARAM Request);
  // Fonts, and the grid's cells, for the present scale.
  void SetFonts();
  // Every control's bounds on screen from where the layout and the engine put it, at the present scale.
  void LayOut();
  void OnDpiChanged(int Dpi, const RECT* Suggested);
  // The record has been written, or given up: the result screen says so when it failed.
  void ShowWhetherSaved();
  void CloseResults();
  void FitNotSaved();
  void PlaceNotSaved();

  HWND ControlOf(drill::TControl Control) const { return Controls[Index(Control)]; }
  static std::size_t Index(drill::TControl Control) { return static_cast<std::size_t>(Control); }
  static bool IsLabel(drill::TControl Control) { return Index(Control) <= Index(drill::TControl::Label5); }

  HWND Window = nullptr;
  TDpiScale Scale;
  TBrush FormBrush;
  TFont FormFont;
  TFont Label1Font;
  TFont StatementFont;
  TFont VerdictFont;
  TFont GridFont;
  std::unique_ptr<TStringGrid> StringGrid1;
  std::unique_ptr<TPauseTimer> Timer1;
  HMENU MainMenu1 = nullptr;
  // The controls the engine names, in the order of drill::TControl, with their bounds in the unscrolled client area
  // on screen, and where the layout or the engine put them, in the layout's pixels.
  std::array<HWND, 7> Controls{};
  std::array<drill::layout::TBounds, 7> Bounds{};
  std::array<drill::layout::TPoint, 7> Places{};
  // The grid's cells in view: as many as the programs of the set in use need.
  drill::layout::TGridView GridView{};
  std::array<COLORREF, 5> LabelColors{};
  std::array<HFONT, 5> LabelFonts{};
  POINT ScrollOrigin{0, 0};
  bool WasShown = false;
  bool UpdatingScrollBars = false;
  // Not a control of the engine's: the result screen's one more line, at its own place.
  HWND NotSaved = nullptr;
  drill::layout::TBounds NotSavedBounds{};
  std::unique_ptr<drill::results::TResultsDoor> Results;
};

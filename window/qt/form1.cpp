// SPDX-License-Identifier: MIT
#include "form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>

#include <cstdio>

#include "accessibility.h"
#include "fonts.h"
#include "form_caption.h"
#include "form_layout.h"
#include "grid_view.h"
#include "layout_style.h"
#include "live_label.h"
#include "pause_timer.h"
#include "pupil_name.h"
#include "qt_text.h"
#include "qt_translations.h"
#include "run_facts.h"
#include "string_grid.h"

namespace layout = drill::layout;
using drill::TControl;

namespace {

void SetColor(QWidget* Widget, QPalette::ColorRole Role, layout::TRgb Rgb) {
  QPalette Palette = Widget->palette();
  Palette.setColor(Role, ToColor(Rgb));
  Widget->setPalette(Palette);
}

template <class TLabel = QLabel>
TLabel* MakeLabel(QWidget* Parent, const char* Name, layout::TPoint At, const layout::TFontSpec& Font) {
  auto* Label = new TLabel(Parent);
  Label->setObjectName(Name);
  Label->setTextFormat(Qt::PlainText);
  Label->setFont(ToFont(Font));
  SetColor(Label, QPalette::WindowText, Font.Color);
  Label->move(At.Left, At.Top);
  Label->adjustSize();
  return Label;
}

QString HelpText() {
  QStringList Lines;
  for (const char* Line : layout::HelpLines) Lines << QString::fromUtf8(Line);
  return Lines.join('\n');
}

}  // namespace

TForm1::TForm1() {
  InstallFontSubstitutes();
  InstallQtTranslations();
  InstallAccessibleInterfaces();
  setObjectName("Form1");
  setWindowTitle(QString::fromStdString(FormCaptionOf(drill::Exercises())));
  setFont(ToFont(layout::FormFont));

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  // A desktop-wide menu bar would drop an item that has no submenu.
  MainMenu1->setNativeMenuBar(false);
  N1 = MainMenu1->addAction(QString::fromUtf8(layout::HelpMenuCaption));
  N1->setObjectName("N1");
  // Checked exactly while the help is shown: a screen reader names the item with its state.
  N1->setCheckable(true);
  connect(N1, &QAction::triggered, this, [this] {
    N1Click();
    LeaveMenuBar();
  });
  MainMenu1->installEventFilter(this);
  setMenuBar(MainMenu1);

  ClientArea = new QScrollArea(this);
  ClientArea->setFrameShape(QFrame::NoFrame);
  ClientArea->setFocusPolicy(Qt::NoFocus);
  ClientArea->setWidgetResizable(true);
  Canvas = new QWidget;
  Canvas->setObjectName("ClientArea");
  Canvas->setAutoFillBackground(true);
  SetColor(Canvas, QPalette::Window, layout::FormColor);
  ClientArea->setWidget(Canvas);
  setCentralWidget(ClientArea);

  Label1 = MakeLabel(Canvas, "Label1", {layout::Label1Bounds.Left, layout::Label1Bounds.Top}, layout::Label1Font);
  Label1->setText(QString::fromUtf8(layout::Label1Caption));
  Label1->resize(layout::Label1Bounds.Width, layout::Label1Bounds.Height);
  Label2 = MakeLabel<TLiveLabel>(Canvas, "Label2", layout::Label2Position, layout::StatementFont);
  Label3 = MakeLabel<TLiveLabel>(Canvas, "Label3", layout::Label3Position, layout::StatementFont);
  Label4 = MakeLabel<TLiveLabel>(Canvas, "Label4", layout::Label4Position, layout::StatementFont);

  const layout::TGridView View = layout::GridViewOf(drill::Exercises());
  StringGrid1 =
      new TStringGrid(drill::GridColumns, drill::GridRows, layout::GridColWidth, layout::GridRowHeight, Canvas);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setAccessibleName(QString::fromUtf8(layout::GridAccessibleName));
  const layout::TBounds GridBounds = layout::GridBoundsOf(View);
  StringGrid1->setGeometry(GridBounds.Left, GridBounds.Top, GridBounds.Width, GridBounds.Height);
  StringGrid1->setFont(ToFont(layout::GridFont));
  StringGrid1->SetCellColor(ToColor(layout::GridColor), ToColor(layout::GridFont.Color));
  StringGrid1->OnSelectCell = [this](int ACol, int ARow, bool& CanSelect) {
    StringGrid1SelectCell(ACol, ARow, CanSelect);
  };
  StringGrid1->OnKeyPress = [this](std::uint8_t Key) { StringGrid1KeyPress(Key); };

  Label5 = MakeLabel<TLiveLabel>(Canvas, "Label5", layout::Label5PositionOf(View), layout::VerdictFont);
  Label5->setAccessibleDescription(QString::fromUtf8(layout::VerdictAccessibleDescription));

  Memo1 = new QPlainTextEdit(Canvas);
  Memo1->setObjectName("Memo1");
  Memo1->setAccessibleName(QString::fromUtf8(layout::HelpMenuCaption));
  Memo1->setGeometry(layout::MemoBounds.Left, layout::MemoBounds.Top, layout::MemoBounds.Width,
                     layout::MemoBounds.Height);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The keyboard stays with the grid, also while the help is shown.
  Memo1->setFocusPolicy(Qt::NoFocus);
  Memo1->setPlainText(HelpText());
  Memo1->hide();

  Timer1 = new TTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->SetInterval(layout::PauseMilliseconds);
  Timer1->OnTimer = [this] {
    Timer1Timer();
    if (Results) Results->AfterEvent();
  };

  LabelNotSaved = MakeLabel<TLiveLabel>(Canvas, "LabelNotSaved", layout::NotSavedPosition, layout::StatementFont);
  LabelNotSaved->hide();

  Controls = {Label1, Label2, Label3, Label4, Label5, StringGrid1, Memo1};
  StringGrid1->setFocus();
  UpdateScrollRange();

  move(layout::FormRestoredBounds.Left, layout::FormRestoredBounds.Top);
  resize(layout::FormRestoredBounds.Width, layout::FormRestoredBounds.Height);
  setWindowState(Qt::WindowMaximized);

  drill::ConnectWindow(this);
}

TForm1::~TForm1() {
  CloseResults();
  // No late word from the writer reaches a window on its way out.
  Results.reset();
  drill::ConnectWindow(nullptr);
}

void TForm1::KeepResults(drill::results::TResultsPlace Place, drill::results::TWho Who, drill::results::TRetry Retry) {
  // The writer's thread tells the window, which asks for the outcome on its own thread.
  Results = std::make_unique<drill::results::TResultsDoor>(
      std::move(Place), std::move(Who),
      [this] { QMetaObject::invokeMethod(this, [this] { ShowWhetherSaved(); }, Qt::QueuedConnection); }, Retry);
  Results->SetAskedName(drill::PupilName());
  // A session that ends asks the program to save its work first; the window may never be closed.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { CloseResults(); }, Qt::DirectConnection);
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { CloseResults(); });
}

void TForm1::CloseResults() {
  if (Results) Results->Close();
}

void TForm1::closeEvent(QCloseEvent* Event) {
  CloseResults();
  QMainWindow::closeEvent(Event);
}

void TForm1::ShowWhetherSaved() {
  const std::string Line = Results ? Results->ScreenLine() : std::string();
  const QString Text = QString::fromStdString(Line);
  if (Line.empty() || (!LabelNotSaved->isHidden() && LabelNotSaved->text() == Text)) return;
  std::fprintf(stderr, "pascal-drill: %s\n", Line.c_str());
  // A record of a run closed before its result fails with the window gone.
  if (!drill::RunFacts().Finished) return;
  // The line changes once more when a folder given up for no answer answers after all.
  LabelNotSaved->setText(Text);
  LabelNotSaved->adjustSize();
  const bool WasHidden = LabelNotSaved->isHidden();
  LabelNotSaved->show();
  UpdateScrollRange();
  AnnounceLabel(LabelNotSaved, !WasHidden);
}

void TForm1::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // Only the first showing starts the run; restoring a minimised window shows it again.
  if (WasShown) return;
  WasShown = true;
  FormShow();
}

void TForm1::resizeEvent(QResizeEvent* Event) {
  QMainWindow::resizeEvent(Event);
  // The client area shows or hides its scroll bars in a queued call. Settled now, the next frame is drawn at the new
  // size without the scroll bars of the old one: the maximised window's first frame had both, from its restored size.
  QCoreApplication::sendPostedEvents(ClientArea, QEvent::MetaCall);
}

bool TForm1::event(QEvent* Event) {
  if (Event->type() == QEvent::WindowActivate && !WasActivated) {
    WasActivated = true;
    AnnounceShownLabels();
  }
  return QMainWindow::event(Event);
}

void TForm1::keyPressEvent(QKeyEvent* Event) {
  AltAlone = Event->key() == Qt::Key_Alt;
  if (Event->key() == Qt::Key_F10 && Event->modifiers() == Qt::NoModifier) {
    EnterMenuBar();
    return;
  }
  QMainWindow::keyPressEvent(Event);
}

void TForm1::keyReleaseEvent(QKeyEvent* Event) {
  // The menu bar takes the keyboard itself when Alt is released alone, but a screen reader that sees every key
  // first (Orca) hands the keys back late, and the menu bar lets go again at once. The grid still gets the release.
  if (Event->key() == Qt::Key_Alt && AltAlone && !MainMenu1->hasFocus()) EnterMenuBar();
  AltAlone = false;
  QMainWindow::keyReleaseEvent(Event);
}

void TForm1::EnterMenuBar() {
  MainMenu1->setFocus(Qt::MenuBarFocusReason);
  MainMenu1->setActiveAction(N1);
}

void TForm1::LeaveMenuBar() {
  if (!MainMenu1->hasFocus()) return;
  MainMenu1->setActiveAction(nullptr);
  if (StringGrid1->isEnabled() && StringGrid1->isVisible())
    StringGrid1->setFocus(Qt::MenuBarFocusReason);
  else
    Canvas->setFocus(Qt::MenuBarFocusReason);
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == MainMenu1 && Event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && MainMenu1->hasFocus()) {
    LeaveMenuBar();
    return true;
  }
  return QMainWindow::eventFilter(Watched, Event);
}

void TForm1::AnnounceShownLabels() {
  for (QLabel* Label : {Label2, Label3, Label4, Label5})
    if (!Label->isHidden()) AnnounceLabel(Label, true);
}

void TForm1::SetCellText(int ACol, int ARow, const std::string& Text) {
  StringGrid1->SetCell(ACol, ARow, FromWindows1251(Text));
}

void TForm1::RepaintGrid() { StringGrid1->repaint(); }

void TForm1::SetVisible(TControl Control, bool Visible) {
  QWidget* Target = ControlOf(Control);
  const bool Appears = Visible && Target->isHidden();
  // The keyboard leaves a grid that goes for the client area, which takes no key. Left to itself, the toolkit
  // keeps the focus on the hidden grid, then clears it when the grid is disabled, telling a screen reader that the
  // grid is focused.
  if (!Visible && Target == StringGrid1 && StringGrid1->hasFocus()) Canvas->setFocus();
  Target->setVisible(Visible);
  if (Target == Memo1) {
    N1->setChecked(Visible);
    AnnounceChecked(N1);
  }
  UpdateScrollRange();
  if (Appears) AnnounceLabel(LabelOf(Control), false);
}

bool TForm1::IsHelpVisible() const { return !Memo1->isHidden(); }

void TForm1::DisableGrid() { StringGrid1->setEnabled(false); }

void TForm1::MoveLabel(TControl Label, int Left, int Top) {
  ControlOf(Label)->move(Left, Top);
  UpdateScrollRange();
}

void TForm1::SetCaption(TControl Label, const std::string& Caption) {
  QLabel* Target = LabelOf(Label);
  if (!Target) return;
  Target->setText(FromWindows1251(Caption));
  Target->adjustSize();
  UpdateScrollRange();
  if (!Target->isHidden()) AnnounceLabel(Target, true);
}

void TForm1::SetTimer1Enabled(bool Enabled) { Timer1->SetEnabled(Enabled); }

QLabel* TForm1::LabelOf(TControl Label) const { return qobject_cast<QLabel*>(ControlOf(Label)); }

void TForm1::AnnounceLabel(QLabel* Label, bool WasShown) {
  // Before the window is first active no reader knows it; the window then reads out what is on screen.
  if (WasActivated && Label && !Label->text().isEmpty()) Announce(Label, WasShown);
}

void TForm1::UpdateScrollRange() {
  QRect Extent;
  for (QWidget* Control : Controls)
    if (!Control->isHidden()) Extent |= Control->geometry();
  if (!LabelNotSaved->isHidden()) Extent |= LabelNotSaved->geometry();
  Canvas->setMinimumSize(Extent.right() + 1, Extent.bottom() + 1);
}

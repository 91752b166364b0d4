// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QFontInfo>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>

#include "charset.h"
#include "form_fixture.h"

namespace {

// Checks how the form looks on opening: geometry, fonts, colours, help text, menu, scroll bars and
// focus. Each test opens its own window through FormTest, then compares Qt's live widget state
// with fixed expectations, by rendered pixels where palette values would not prove what is drawn.
// ControlLayout runs one test body over a table of these cases, while the FormLayout tests cover
// what is particular to one control. Where the window system answers late, as after showNormal or
// resize, the tests wait for the result before they go on.
struct ControlCase {
  const char* Name;
  QRect Bounds;  // width and height 0: sized to its text
  const char* Family;
  const char* ResolvedFamily;
  int PixelHeight;
  QColor Color;
};

void PrintTo(const ControlCase& Case, std::ostream* Out) { *Out << Case.Name; }

const QColor Teal(0, 128, 128);

// Counts the paint events of every scroll bar of the application.
class ScrollBarPaints final : public QObject {
 public:
  // Installed on the application, the filter sees events of widgets created later, so it can be
  // set up before the window exists. Qt drops the filter when this object is destroyed.
  ScrollBarPaints() { QApplication::instance()->installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && qobject_cast<QScrollBar*>(Watched)) ++Count;
    // False passes the event on, so counting does not stop the painting.
    return false;
  }
};

class FormLayout : public FormTest {};

TEST_F(FormLayout, TheWindowOpensMaximisedWithItsCaptionAndTealClientArea) {
  Open(1);
  EXPECT_EQ(Form->windowTitle(), "Исправление ошибок. Паскаль: линейные алгоритмы.");
  EXPECT_TRUE(Form->isMaximized());
  // While the window is maximised, normalGeometry holds the size it will return to.
  EXPECT_EQ(Form->normalGeometry().size(), QSize(544, 375));
  Form->showNormal();
  // The window manager moves the window in its own time, so the position is polled. It is the
  // frame, title bar included, that stands at 191, 100.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form->frameGeometry().topLeft() == QPoint(191, 100); }));
  EXPECT_EQ(Form->size(), QSize(544, 375));
  QWidget* Canvas = ClientArea->widget();
  EXPECT_EQ(Canvas->palette().color(QPalette::Window), Teal);
  EXPECT_TRUE(Canvas->autoFillBackground());
  // QFontInfo names the face really found on the machine, whereas font() repeats the family asked
  // for. Both matter, since metrics follow the resolved face.
  EXPECT_EQ(QFontInfo(Form->font()).family(), "Liberation Sans");
  EXPECT_EQ(Form->font().pixelSize(), 11);
}

class ControlLayout : public FormTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlLayout, StandsWhereItBelongsInItsFontAndColour) {
  const ControlCase& Case = GetParam();
  Open(2);
  // Looked up as a plain QWidget, so that labels and the memo share one test body.
  auto* Control = Form->findChild<QWidget*>(Case.Name);
  ASSERT_NE(Control, nullptr);
  // Positions are relative to the parent, so the coordinates hold only if the control lies
  // directly on the scrolled canvas.
  EXPECT_EQ(Control->parentWidget(), ClientArea->widget());
  EXPECT_EQ(Control->pos(), Case.Bounds.topLeft());
  // A zero width marks a control that follows its text; its size is then compared with its own
  // sizeHint, as no fixed number would suit every caption.
  if (Case.Bounds.width() > 0) {
    EXPECT_EQ(Control->size(), Case.Bounds.size());
  } else {
    EXPECT_EQ(Control->size(), Control->sizeHint());
  }
  EXPECT_EQ(Control->font().family(), Case.Family);
  EXPECT_EQ(QFontInfo(Control->font()).family(), Case.ResolvedFamily);
  EXPECT_EQ(Control->font().pixelSize(), Case.PixelHeight);
  EXPECT_EQ(Control->palette().color(QPalette::WindowText), Case.Color);
}

// The case name becomes the suffix of the test name, so it must be unique and made of letters,
// digits or underscores. It is also the object name used for the lookup.
INSTANTIATE_TEST_SUITE_P(
    Controls, ControlLayout,
    ::testing::Values(
        ControlCase{"Label1", {160, 8, 559, 29}, "MS Sans Serif", "Liberation Sans", 24, QColor(0, 255, 0)},
        ControlCase{"Label2", {72, 56, 0, 0}, "MS Sans Serif", "Liberation Sans", 19, Qt::white},
        ControlCase{"Label3", {72, 80, 0, 0}, "MS Sans Serif", "Liberation Sans", 19, Qt::white},
        ControlCase{"Label4", {72, 104, 0, 0}, "MS Sans Serif", "Liberation Sans", 19, Qt::white},
        ControlCase{"Label5", {639, 296, 0, 0}, "MS Sans Serif", "Liberation Sans", 19, QColor(255, 255, 0)},
        ControlCase{"Memo1", {168, 312, 329, 145}, "MS Sans Serif", "Liberation Sans", 11, Qt::black}),
    [](const ::testing::TestParamInfo<ControlCase>& Info) { return std::string(Info.param.Name); });

TEST_F(FormLayout, TheGridHasItsBoundsFontAndColours) {
  Open(3);
  EXPECT_EQ(Grid->geometry(), QRect(8, 128, 550, 400));
  EXPECT_EQ(Grid->font().family(), "Times New Roman Cyr");
  EXPECT_EQ(QFontInfo(Grid->font()).family(), "Liberation Serif");
  EXPECT_EQ(Grid->font().pixelSize(), 21);
  // The grid is rendered to an image 550 x 400, so 0, 0 and 549, 399 are its opposite corners and
  // must both show the border.
  const QImage Image = Grid->grab().toImage();
  EXPECT_EQ(Image.pixelColor(0, 0), QColor(Qt::black));          // a single-line border
  EXPECT_EQ(Image.pixelColor(1, 200), Teal);                      // and inside it the teal cells
  EXPECT_EQ(Image.pixelColor(300, 380), Teal);
  EXPECT_EQ(Image.pixelColor(549, 399), QColor(Qt::black));
}

TEST_F(FormLayout, Label1ShowsTheTitleAndItFitsItsBounds) {
  Open(1);
  EXPECT_EQ(Label1->text(), "Исправьте ошибки в предложенной программе");
  // Label1 keeps its fixed bounds whatever its text, so only the size hint tells whether the title
  // would be cut off.
  EXPECT_LE(Label1->sizeHint().width(), 559);
  EXPECT_LE(Label1->sizeHint().height(), 29);
}

TEST_F(FormLayout, LabelsResizeThemselvesToTheirCaptions) {
  Open(4);
  const int Wide = Label2->width();
  EXPECT_GT(Wide, 400);  // "Определите результат целочисленного деления 27 на a=4 и"
  EXPECT_EQ(Label3->text(), "");
  // Going from over 400 pixels to under 40 shows that a label shrinks as well as grows.
  Form->SetCaption(drill::TControl::Label2, "ab");
  EXPECT_LT(Label2->width(), 40);
  EXPECT_EQ(Label2->size(), Label2->sizeHint());
}

TEST_F(FormLayout, TheHelpHoldsItsTenLinesIsHiddenReadOnlyAndWraps) {
  Open(1);
  const QString Expected = "Для работы с данной программой\n"
                           "нужно установить курсор с помошью клавиш \n"
                           "управления\n"
                           "или с помощью мыши на место пропущеного символа,\n"
                           "который обозначен знаком подчеркивания и исправить \n"
                           "ошибку.\n"
                           "Для экстренного выхода из задачи можно нажать \n"
                           "клавишу  ESC.\n"
                           "\n"
                           "Для удаления справки еще раз щелкните по пунккту Справка";
  EXPECT_EQ(Memo1->toPlainText(), Expected);
  // Nine line breaks make ten blocks, the empty line before the last one included. Wrapped lines
  // do not add blocks.
  EXPECT_EQ(Memo1->document()->blockCount(), 10);
  EXPECT_TRUE(Memo1->isHidden());
  EXPECT_TRUE(Memo1->isReadOnly());
  EXPECT_EQ(Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(Memo1->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(FormLayout, TheHelpLiesOverTheLowerPartOfTheGrid) {
  Open(1);
  N1->trigger();
  ASSERT_TRUE(Memo1->isVisible());
  EXPECT_TRUE(Grid->geometry().contains(Memo1->geometry().topLeft()));
  // childAt returns the deepest widget at the point, which for a text edit is usually its
  // viewport, so a descendant of the memo counts as the memo.
  QWidget* Top = ClientArea->widget()->childAt(Memo1->geometry().center());
  EXPECT_TRUE(Top == Memo1 || Memo1->isAncestorOf(Top));
}

TEST_F(FormLayout, TheMenuBarIsTheWindowsOwnWithOneItem) {
  Open(1);
  // A native menu bar may be shown outside the window by the desktop, where its item would have no
  // place in this window.
  EXPECT_FALSE(MainMenu1->isNativeMenuBar());
  EXPECT_EQ(Form->menuBar(), MainMenu1);
  ASSERT_EQ(MainMenu1->actions().size(), 1);
  EXPECT_EQ(MainMenu1->actions().front(), N1);
  EXPECT_EQ(N1->text(), "Справка");
  EXPECT_EQ(N1->menu(), nullptr);
  EXPECT_TRUE(MainMenu1->actionGeometry(N1).isValid());
}

// Everything fits the maximised window, so no frame of it may show the scroll bars of the smaller restored size.
TEST_F(FormLayout, TheMaximisedWindowNeverDrawsScrollBars) {
  // Counting starts before the window opens; otherwise a scroll bar painted in the first frame and
  // hidden again would go unnoticed.
  ScrollBarPaints Paints;
  Open(1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  // Paint events still queued are delivered here, before the count is read.
  QApplication::processEvents();
  EXPECT_FALSE(ClientArea->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(ClientArea->verticalScrollBar()->isVisible());
  EXPECT_EQ(Paints.Count, 0);
}

// The window's fonts draw without fallback faces, so each face must have every character of the code page.
TEST_F(FormLayout, EveryFontOfTheWindowHasEveryCharacterOfTheCodePage) {
  Open(1);
  // Label3 and Label4 share Label2's family and pixel height in the case table, so Label2 stands
  // for them.
  for (QWidget* Control : std::initializer_list<QWidget*>{Form.get(), MainMenu1, Label1, Label2, Label5, Grid, Memo1}) {
    const QRawFont Face = QRawFont::fromFont(Control->font());
    ASSERT_TRUE(Face.isValid()) << Control->objectName().toStdString();
    for (int Code = ' '; Code <= 0xFF; ++Code) {
      const char32_t Character = drill::UnicodeOf(static_cast<std::uint8_t>(Code));
      if (Code == 0x7F || Character == 0xFFFD) continue;  // DEL, and the one code the page leaves undefined
      EXPECT_TRUE(Face.supportsCharacter(static_cast<uint>(Character)))
          << Control->objectName().toStdString() << " (" << Face.familyName().toStdString() << ") lacks code "
          << Code;
    }
  }
}

TEST_F(FormLayout, TheClientAreaScrollsWhenTheWindowIsSmallerThanItsControls) {
  Open(1);
  Form->showNormal();
  // The restored size must have arrived first, or a late answer to showNormal could undo the
  // resize below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form->size() == QSize(544, 375); }));
  Form->resize(400, 300);
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return ClientArea->horizontalScrollBar()->isVisible() && ClientArea->verticalScrollBar()->isVisible();
  }));
  ClientArea->verticalScrollBar()->setValue(ClientArea->verticalScrollBar()->maximum());
  ClientArea->horizontalScrollBar()->setValue(ClientArea->horizontalScrollBar()->maximum());
  // Scrolled to the end, the bottom of the grid and the right end of the title are in view.
  const QRect View(ClientArea->widget()->mapFrom(ClientArea->viewport(), QPoint(0, 0)), ClientArea->viewport()->size());
  // The grid starts at 128 and is 400 high, so its last pixel row is 527. The title starts at 160
  // and is 559 wide, so its last column is 718.
  EXPECT_TRUE(View.contains(QPoint(500, 527)));
  EXPECT_TRUE(View.contains(QPoint(718, 300)));
}

TEST_F(FormLayout, TheGridHasTheKeyboardFocusWhenTheWindowOpens) {
  Open(5);
  EXPECT_EQ(QApplication::focusWidget(), Grid);
}

TEST_F(FormLayout, TheTimerIsDisabledWithASecondInterval) {
  // True leaves the timer as the form sets it; without it Open would have changed the interval to
  // 1.
  Open(1, true);
  EXPECT_FALSE(Timer1->Enabled());
  EXPECT_EQ(Timer1->Interval(), 1000);
}

}  // namespace

// SPDX-License-Identifier: MIT
// The window playing a teacher's set: its topic in the caption, its statements within the window's layout.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <string>

#include "catalogue.h"
#include "charset.h"
#include "exercise_file.h"
#include "form_fixture.h"
#include "form_layout.h"
#include "practice_run.h"
#include "qt_text.h"
#include "refusal_dialog.h"
#include "statement_width.h"

namespace {

namespace layout = drill::layout;

// Feeds exercise texts to the engine and drives the real window with keys, scroll bars and a
// timer, to see that what the check lets through can be seen, scrolled to and read out. A text
// passes through this helper and drill::UseExercises before Open, so that the form opens with that
// set. The tests that measure statements leave the exercises alone and write into Label2 directly.
// A text the reader refuses becomes an empty set here, so a slip in a test's text shows up only in
// the later checks of the window.
drill::TExerciseSet SetOf(const std::string& File) {
  return drill::ReadExerciseFile(File, drill::TFileOrigin::Named).Set.value_or(drill::TExerciseSet{});
}

class ExerciseSetWindow : public FormTest {};

TEST_F(ExerciseSetWindow, TheStatementLimitIsTheRoomBetweenTheStatementAndTheHeadingsRightEdge) {
  EXPECT_EQ(drill::StatementWidthLimit,
            layout::Label1Bounds.Left + layout::Label1Bounds.Width - layout::Label2Position.Left);
}

TEST_F(ExerciseSetWindow, TheLongestAndWidestProgramTheCheckAllowsIsInViewWhole) {
  // Without a scroll bar, a character past the view would be out of the pupil's sight.
  std::string Program = "Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\n";
  // "program " takes 8 characters, so 8 fewer letters fill each line exactly to the longest
  // length.
  for (int Line = 1; Line <= drill::MaxProgramLines; ++Line)
    Program += "program " + std::string(static_cast<std::size_t>(drill::MaxProgramLineLength) - 8, 'a') + "\n";
  drill::UseExercises(SetOf(Program));
  Open(1);
  EXPECT_EQ(Grid->VisibleColCount(), drill::MaxProgramLineLength);
  EXPECT_EQ(Grid->VisibleRowCount(), drill::MaxProgramLines);
  const QRect LastCell = Grid->CellRect(drill::MaxProgramLineLength - 1, drill::MaxProgramLines - 1);
  // The rectangle is drawn in by one pixel on each side, so a last cell that touched the grid's
  // border would fail.
  EXPECT_TRUE(Grid->rect().adjusted(1, 1, -1, -1).contains(LastCell)) << LastCell.right() << ", " << LastCell.bottom();
  // The last line is filled to its last column, so this cell holds either its letter or the "_" of
  // a blank, and never nothing.
  EXPECT_EQ(Grid->Cell(drill::MaxProgramLineLength - 1, drill::MaxProgramLines - 1).isEmpty(), false);
  // A screen reader finds the last cell on screen, where it is drawn.
  QAccessibleInterface* Cell =
      QAccessible::queryAccessibleInterface(Grid)->tableInterface()->cellAt(drill::MaxProgramLines - 1,
                                                                            drill::MaxProgramLineLength - 1);
  // cellAt takes the row first and the column second, the reverse of CellRect and Cell.
  ASSERT_NE(Cell, nullptr);
  EXPECT_FALSE(Cell->state().offscreen);
  // Accessibility rectangles are in screen coordinates, so the cell's corner is mapped from the
  // grid before the two are compared.
  EXPECT_EQ(Cell->rect(), QRect(Grid->mapToGlobal(LastCell.topLeft()), LastCell.size()));
  // The verdict stands right of the wider grid, clear of it, at its own height.
  Key(Qt::Key_Escape);
  EXPECT_EQ(Label5->text(), "Ошибка !!");
  // QRect::right() is the last pixel inside: a grid at 8 and 802 wide ends at 809, and 810 is the
  // first pixel past it. The verdict has to start beyond even that one.
  EXPECT_GT(Label5->x(), Grid->geometry().right() + 1);
  EXPECT_EQ(Label5->y(), layout::Label5Position.Top);
  EXPECT_FALSE(Label5->geometry().intersects(Grid->geometry()));
}

TEST_F(ExerciseSetWindow, TheGrownLayoutIsInViewAt1024x768AndScrollsInASmallerWindow) {
  std::string Program = "Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\n";
  for (int Line = 1; Line <= drill::MaxProgramLines; ++Line)
    Program += std::string(static_cast<std::size_t>(drill::MaxProgramLineLength) - 2, 'b') + ";\n";
  drill::UseExercises(SetOf(Program));
  Open(1);
  // A maximised window does not keep a size it is given, so the form is made normal before the
  // resizes below.
  Form->showNormal();
  const auto Shown = [&](QWidget* Control, const QRect& Part) {
    // Both rectangles are brought into the coordinates of the scrolled widget. With the area
    // scrolled down by 50, the viewport's corner maps to y = 50 there, so a part counts as shown
    // only if it lies whole within what is visible at that moment.
    const QRect View(ClientArea->widget()->mapFrom(ClientArea->viewport(), QPoint(0, 0)),
                     ClientArea->viewport()->size());
    return View.contains(QRect(Control->mapTo(ClientArea->widget(), Part.topLeft()), Part.size()));
  };
  const QRect LastCell = Grid->CellRect(drill::MaxProgramLineLength - 1, drill::MaxProgramLines - 1);
  Form->resize(1024, 768);
  // The window system may apply a size later than it was asked for. Without the wait, the scroll
  // bars would be judged at the old size.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form->size() == QSize(1024, 768); }));
  QApplication::processEvents();
  EXPECT_FALSE(ClientArea->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(ClientArea->verticalScrollBar()->isVisible());
  EXPECT_TRUE(Shown(Grid, Grid->rect()));
  Key(Qt::Key_Escape);
  EXPECT_TRUE(Shown(Label5, Label5->rect()));

  Form->resize(600, 400);
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return ClientArea->horizontalScrollBar()->isVisible() && ClientArea->verticalScrollBar()->isVisible();
  }));
  // Checked before scrolling: had the cell been in view already, its being shown afterwards would
  // prove nothing about the scroll bars.
  EXPECT_FALSE(Shown(Grid, LastCell));
  ClientArea->verticalScrollBar()->setValue(ClientArea->verticalScrollBar()->maximum());
  ClientArea->horizontalScrollBar()->setValue(ClientArea->horizontalScrollBar()->maximum());
  EXPECT_TRUE(Shown(Grid, LastCell));
  EXPECT_TRUE(Shown(Label5, Label5->rect()));
}

TEST_F(ExerciseSetWindow, TheRefusalsFaultTextIsNamedByItsHeadingForAScreenReader) {
  QString Name, Faults;
  // Queued before ShowRefusal, because the call is held in the dialog's own event loop: the lambda
  // runs inside that loop, reads the texts while the dialog exists, and accepts it so that the
  // call returns.
  QTimer::singleShot(0, [&] {
    auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(Dialog, nullptr);
    auto* Text = Dialog->findChild<QPlainTextEdit*>();
    ASSERT_NE(Text, nullptr);
    Name = QAccessible::queryAccessibleInterface(Text)->text(QAccessible::Name);
    Faults = Text->toPlainText();
    Dialog->accept();
  });
  ShowRefusal("Файл заданий тренажёр открыть не может.", "f.txt: файл не найден: проверьте его имя и папку.\n");
  EXPECT_EQ(Name, "Файл заданий тренажёр открыть не может.");
  EXPECT_EQ(Faults, "f.txt: файл не найден: проверьте его имя и папку.\n");
}

TEST_F(ExerciseSetWindow, AStatementAsWideAsTheCheckAllowsStaysInsideTheLayout) {
  // Every character the window can draw, as the statement line, so that the measure is checked glyph by glyph.
  Open(1);
  for (int Code = 32; Code < 256; ++Code) {
    // 127 is the delete control character and 0x98 is unassigned in Windows-1251, so neither has a
    // glyph to measure.
    if (Code == 127 || Code == 0x98) continue;
    std::string Line;
    // Repeats the character while one more still fits, which gives the longest line the measure
    // accepts. A glyph measured at 30 against a limit of 100 would stand 3 times.
    while (drill::StatementWidth(Line + static_cast<char>(Code)) <= drill::StatementWidthLimit)
      Line += static_cast<char>(Code);
    Label2->setText(FromWindows1251(Line));
    Label2->adjustSize();
    EXPECT_LE(Label2->x() + Label2->width(), layout::Label1Bounds.Left + layout::Label1Bounds.Width)
        << "code " << Code;
  }
}

TEST_F(ExerciseSetWindow, TheMeasureOfAStatementIsHardlyWiderThanWhatIsDrawn) {
  // A teacher must not lose room for nothing: the built-in statements are measured within 2 % of their drawing.
  Open(1);
  for (const drill::TExercise& Exercise : drill::BuiltInExercises().Exercises) {
    Label2->setText(FromWindows1251(Exercise.Statement1));
    Label2->adjustSize();
    // Whole-number form of the 2 % rule: a label drawn 500 wide allows a measure of up to 510, as
    // 500 * 102 = 510 * 100.
    EXPECT_GE(Label2->width() * 102, drill::StatementWidth(Exercise.Statement1) * 100) << Label2->text().toStdString();
  }
}

TEST_F(ExerciseSetWindow, ASetShowsItsTopicInTheCaptionAndItsTasksARunAtTheEnd) {
  // The second exercise has an empty middle statement line, which must keep its place: Label3
  // stays empty and the third line goes to Label4 instead of moving up.
  drill::UseExercises(SetOf("Тема: Паскаль: ветвления\nЗаданий в сеансе: 3\n"
                            "Задание\nУсловие: Первое.\nПрограмма:\nprogram a;\nx:=1;\n"
                            "Задание\nУсловие: Второе.\nУсловие:\nУсловие: Третья строка.\nПрограмма:\nprogram b;\n"
                            "Задание\nУсловие: Третье.\nПрограмма:\nprogram c;\n"));
  Open(2);
  EXPECT_EQ(Form->windowTitle(), "Исправление ошибок. Паскаль: ветвления");
  EXPECT_EQ(Label2->text(), "Второе.");
  EXPECT_EQ(Label3->text(), "");
  EXPECT_EQ(Label4->text(), "Третья строка.");
  for (int Task = 1; Task <= 3; ++Task) {
    // Open(2) has already started task 1 with exercise 2, so the pauses bring exercises 1 and 3,
    // and the run meets each exercise once.
    if (Task > 1) EndPause(Task == 2 ? 1 : 3);
    // Task 2 is restored by mouse, tasks 1 and 3 by arrow keys. No Esc follows: filling the last
    // blank brings the verdict by itself.
    RestoreAllBlanks(Task % 2 == 0);
    EXPECT_EQ(Label5->text(), "Правильно !");
  }
  // No next kind is given, because the set asks for 3 tasks and the run is over: this pause leads
  // to the result screen.
  EndPause();
  EXPECT_FALSE(Grid->isVisible());
  EXPECT_EQ(Label2->text(), "Всего заданий  3");
  EXPECT_EQ(Label4->text(), "Ваша оценка 9");
}

}  // namespace

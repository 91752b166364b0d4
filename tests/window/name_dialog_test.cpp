// SPDX-License-Identifier: MIT
// The dialog that asks the pupil's name: its look from the layout, what the field takes as it is typed and pasted,
// Enter and Esc, and what a screen reader is told.
#include <QAccessible>
#include <QKeyEvent>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "catalogue.h"
#include "form_layout.h"
#include "name_dialog.h"
#include "name_dialog_layout.h"
#include "pupil_name.h"

namespace {

namespace layout = drill::layout;

// Drives a real TNameDialog with key events and the clipboard, then checks what the field holds,
// where its cursor stands and which result and name the dialog gives. Field text and name are
// checked apart, because the field keeps outer spaces while Name() trims them. The fixture shows
// the dialog without a loop of its own, so a test can send keys and look at the field between
// them. AskPupilName returns only after the dialog is answered, so its keys are queued before the
// call.
QColor ColorOf(layout::TRgb Rgb) { return {Rgb.Red, Rgb.Green, Rgb.Blue}; }

// Each character as a key of its own carrying it, as a keyboard of any layout types it.
void TypeInto(QWidget* Field, const QString& Text) {
  // A QChar is one UTF-16 unit, so a character outside the basic plane would arrive as two keys;
  // the texts typed in these tests have none. sendEvent returns after delivery, so a test can read
  // the field on its next line.
  for (const QChar Character : Text) {
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, Character);
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, Character);
    QApplication::sendEvent(Field, &Press);
    QApplication::sendEvent(Field, &Release);
  }
}

// A new dialog for each test, so no text, cursor or result is carried over. The clipboard belongs
// to the whole process, so a test that pastes sets it first.
class NameDialog : public ::testing::Test {
 protected:
  NameDialog() {
    Dialog.show();
    // Only a widget in the active window has the keyboard focus, so the focus checks depend on
    // this wait. It is EXPECT because ASSERT returns from the function in a way a constructor does
    // not allow.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Dialog));
  }

  QString Field() const { return Dialog.Field()->text(); }
  void Type(const QString& Text) { TypeInto(Dialog.Field(), Text); }
  // For keys known by their code, not their text. They go to the field, where a pupil's keys would
  // land, so Enter and Esc are tested on their way from the field to the dialog.
  void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(Dialog.Field(), Key, Modifiers);
  }

  TNameDialog Dialog;
};

TEST_F(NameDialog, AsksInTheWindowsColoursAndFontsWithTheFieldFocused) {
  EXPECT_EQ(Dialog.windowTitle(), QString::fromUtf8(layout::FormCaption));
  EXPECT_EQ(Dialog.palette().color(QPalette::Window), ColorOf(layout::FormColor));
  EXPECT_EQ(Dialog.size(), QSize(layout::NameDialogClient.Width, layout::NameDialogClient.Height));
  QLabel* Question = Dialog.Question();
  EXPECT_EQ(Question->text(), QString::fromUtf8("Фамилия и имя"));
  EXPECT_EQ(Question->pos(), QPoint(layout::NameQuestionPosition.Left, layout::NameQuestionPosition.Top));
  // pixelSize() is -1 for a font sized in points, so this also requires the size to be set in
  // pixels.
  EXPECT_EQ(Question->font().pixelSize(), layout::StatementFont.PixelHeight);
  // family() gives the family asked for, not the one the system found, so the check does not need
  // the font installed.
  EXPECT_EQ(Question->font().family(), QString::fromUtf8(layout::StatementFont.Family));
  EXPECT_EQ(Question->palette().color(QPalette::WindowText), ColorOf(layout::StatementFont.Color));
  QLineEdit* Field = Dialog.Field();
  EXPECT_EQ(Field->geometry(), QRect(layout::NameFieldBounds.Left, layout::NameFieldBounds.Top,
                                     layout::NameFieldBounds.Width, layout::NameFieldBounds.Height));
  EXPECT_EQ(Field->font().pixelSize(), layout::NameFieldFont.PixelHeight);
  EXPECT_EQ(Field->palette().color(QPalette::Base), ColorOf(layout::NameFieldColor));
  EXPECT_EQ(Field->palette().color(QPalette::Text), ColorOf(layout::NameFieldFont.Color));
  EXPECT_TRUE(Field->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), Field);
  // The question lies above the field, both inside the dialog.
  EXPECT_LE(Question->geometry().bottom(), Field->geometry().top());
  EXPECT_TRUE(Dialog.rect().contains(Field->geometry()));
  EXPECT_TRUE(Dialog.rect().contains(Question->geometry()));
}

TEST_F(NameDialog, AReaderHearsTheQuestionAndTheFieldNamedByIt) {
  QAccessibleInterface* Field = QAccessible::queryAccessibleInterface(Dialog.Field());
  ASSERT_NE(Field, nullptr);
  EXPECT_EQ(Field->role(), QAccessible::EditableText);
  // The accessible name says which field this is; the typed text is read through textInterface()
  // below.
  EXPECT_EQ(Field->text(QAccessible::Name), QString::fromUtf8("Фамилия и имя"));
  EXPECT_TRUE(Field->state().focused);
  Type(QString::fromUtf8("Иванов"));
  ASSERT_NE(Field->textInterface(), nullptr);
  EXPECT_EQ(Field->textInterface()->text(0, Field->textInterface()->characterCount()), QString::fromUtf8("Иванов"));
  QAccessibleInterface* Question = QAccessible::queryAccessibleInterface(Dialog.Question());
  ASSERT_NE(Question, nullptr);
  EXPECT_EQ(Question->role(), QAccessible::StaticText);
  EXPECT_EQ(Question->text(QAccessible::Name), QString::fromUtf8("Фамилия и имя"));
  QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(&Dialog);
  ASSERT_NE(Window, nullptr);
  EXPECT_EQ(Window->role(), QAccessible::Dialog);
}

TEST_F(NameDialog, RefusesAsTypedWhatANameCannotHold) {
  Type(QString::fromUtf8("Ив@ан_ов! Zoë×O'Brien 7Б, Т.Ким"));
  EXPECT_EQ(Field(), QString::fromUtf8("Иванов ZoëO'Brien 7Б Т.Ким"));
  EXPECT_EQ(Dialog.Field()->cursorPosition(), Field().size());
  // A key in the middle that the field refuses leaves the cursor where it was.
  Dialog.Field()->setCursorPosition(2);
  Type("=");
  EXPECT_EQ(Field(), QString::fromUtf8("Иванов ZoëO'Brien 7Б Т.Ким"));
  // An accepted key would have moved the cursor from 2 to 3, and resetting the whole text could
  // have sent it to the end.
  EXPECT_EQ(Dialog.Field()->cursorPosition(), 2);
}

TEST_F(NameDialog, TakesOnlyTheNameOfWhatIsPasted) {
  QApplication::clipboard()->setText(QString::fromUtf8("  Петров\tПётр\n=1+2 \U0001F600\u2010Ли О\u2019Нил "));
  Press(Qt::Key_V, Qt::ControlModifier);
  // The tab and the line break become spaces, the signs and the emoji vanish, so "=1+2" leaves
  // "12", and U+2010 and U+2019 become the plain hyphen and apostrophe. The outer spaces stay
  // until Name() trims them.
  EXPECT_EQ(Field(), QString::fromUtf8("  Петров Пётр 12 -Ли О'Нил "));
  Press(Qt::Key_Return);
  EXPECT_EQ(Dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Dialog.Name(), "Петров Пётр 12 -Ли О'Нил");
}

TEST_F(NameDialog, HoldsSixtyCharactersAtMostHoweverTheyCome) {
  Type(QString(70, QChar(u'ж')));
  EXPECT_EQ(Field(), QString(60, QChar(u'ж')));
  Dialog.Field()->setCursorPosition(10);
  QApplication::clipboard()->setText(QString::fromUtf8("Иванов"));
  Press(Qt::Key_V, Qt::ControlModifier);
  // The six pasted letters would make 66, so six must go, and they are the pasted ones, not the
  // tail of the old text.
  EXPECT_EQ(Field(), QString(60, QChar(u'ж')));
  Press(Qt::Key_Backspace);
  Type(QString::fromUtf8("яя"));
  // Backspace at 10 leaves 59 letters, 9 before the cursor and 50 after it. The first "я" brings
  // the field back to 60 and the second finds no room. Its place also shows that the refused paste
  // left the cursor at 10.
  EXPECT_EQ(Field(), QString(9, QChar(u'ж')) + QString::fromUtf8("я") + QString(50, QChar(u'ж')));
}

TEST_F(NameDialog, EnterStartsOnlyOnceTheFieldHoldsALetter) {
  for (const char* Blank : {"", "   ", " - -"}) {
    Dialog.Field()->setText(QString::fromUtf8(Blank));
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(Dialog.isVisible()) << '"' << Blank << '"';
    // Rejected is also the result of a dialog not yet answered, so it is isVisible() above that
    // tells an ignored Enter from a closed dialog.
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Dialog.Name(), "");
  }
  Dialog.Field()->clear();
  Type(QString::fromUtf8("  Сидорова   Ольга  "));
  Press(Qt::Key_Return);
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(Dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Dialog.Name(), "Сидорова Ольга");
}

TEST_F(NameDialog, EscClosesItWithoutAName) {
  Type(QString::fromUtf8("Иванов"));
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(Dialog.result(), QDialog::Rejected);
  EXPECT_EQ(Dialog.Name(), "");
}

// AskPupilName runs the dialog modally: the keys come once it is up, as a pupil's would.
void AnswerWhenAsked(const QString& Typed, Qt::Key Last) {
  // The zero timer fires once an event loop runs, which here is the dialog's own, after
  // AskPupilName has started. The lambda copies its arguments because this function has returned
  // by then.
  QTimer::singleShot(0, [Typed, Last] {
    auto* Dialog = qobject_cast<TNameDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(Dialog, nullptr);
    TypeInto(Dialog->Field(), Typed);
    QTest::keyClick(Dialog->Field(), Last);
  });
}

TEST(AskPupilName, KeepsTheNameForTheRunOrSaysThePupilLeft) {
  AnswerWhenAsked(QString::fromUtf8(" Кузнецов  Илья "), Qt::Key_Return);
  EXPECT_TRUE(AskPupilName());
  EXPECT_EQ(drill::PupilName(), "Кузнецов Илья");
  // The name outlives the dialog, so it is emptied here; otherwise the last check would find the
  // name kept by the first half.
  drill::SetPupilName({});
  AnswerWhenAsked(QString::fromUtf8("Иванов"), Qt::Key_Escape);
  EXPECT_FALSE(AskPupilName());
  EXPECT_EQ(drill::PupilName(), "");
}

}  // namespace

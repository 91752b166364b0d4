// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <vector>

#include "catalogue.h"
#include "exercise_file.h"
#include "form_fixture.h"

namespace {

// One event as a screen reader gets it, with what the object it names said of itself at that moment.
struct TAnnouncement {
  QAccessible::Event Type;
  QObject* Object;
  QAccessible::Role Role;
  QString Name;
  int Row = -1;
  int Col = -1;
};

std::vector<TAnnouncement>* Recorded = nullptr;

// As a screen reader switches the toolkit's accessibility on; without it no event is sent at all.
void SetScreenReaderActive(bool Active) {
  QPlatformAccessibility* Platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  ASSERT_NE(Platform, nullptr) << "this platform has no accessibility";
  Platform->setActive(Active);
}

void Record(QAccessibleEvent* Event) {
  // Only these are read out: a label shown is, when it is a notification. The others (hidden, moved...) may name
  // objects half built or half gone.
  const QAccessible::Event Type = Event->type();
  const bool Checked = Type == QAccessible::StateChanged &&
                       static_cast<QAccessibleStateChangeEvent*>(Event)->changedStates().checked;
  const bool Read = Type == QAccessible::Alert || Type == QAccessible::Focus || Type == QAccessible::NameChanged || Checked ||
                    (Type == QAccessible::ObjectShow && qobject_cast<QLabel*>(Event->object()));
  if (!Recorded || !Read) return;
  QAccessibleInterface* Interface = Event->accessibleInterface();
  if (!Interface) return;
  TAnnouncement Seen{Type, Event->object(), Interface->role(), Interface->text(QAccessible::Name)};
  if (QAccessibleTableCellInterface* Cell = Interface->tableCellInterface()) {
    Seen.Row = Cell->rowIndex();
    Seen.Col = Cell->columnIndex();
  }
  Recorded->push_back(Seen);
}

// Form1 with a screen reader listening from before the window opens.
class Accessibility : public FormTest {
 protected:
  Accessibility() {
    Recorded = &Heard;
    PreviousHandler = QAccessible::installUpdateHandler(Record);
    SetScreenReaderActive(true);
  }

  ~Accessibility() override {
    QAccessible::installUpdateHandler(PreviousHandler);
    Recorded = nullptr;
    Form.reset();
    SetScreenReaderActive(false);
  }

  static QAccessibleInterface* Of(QObject* Object) { return QAccessible::queryAccessibleInterface(Object); }
  QAccessibleTableInterface* Table() const { return Of(Grid)->tableInterface(); }

  std::vector<TAnnouncement> HeardOf(QAccessible::Event Type) const {
    std::vector<TAnnouncement> Found;
    for (const TAnnouncement& Seen : Heard)
      if (Seen.Type == Type) Found.push_back(Seen);
    return Found;
  }

  // What readers that listen for alerts read out.
  std::vector<QString> Alerts() const {
    std::vector<QString> Names;
    for (const TAnnouncement& Seen : HeardOf(QAccessible::Alert)) Names.push_back(Seen.Name);
    return Names;
  }

  // What readers that speak notifications as they are shown (those of AT-SPI) read out.
  std::vector<QString> NotificationsShown() const {
    std::vector<QString> Names;
    for (const TAnnouncement& Seen : HeardOf(QAccessible::ObjectShow))
      if (Seen.Role == QAccessible::Notification) Names.push_back(Seen.Name);
    return Names;
  }

  // What a reader hears of a cell: what it shows, a space as a word.
  QString NameOf(int Col, int Row) const {
    const QString Shown = CellText(Col, Row);
    return Shown == " " ? "пробел" : Shown;
  }

  // Every object of the window that says it has the focus, the cells included.
  std::vector<QAccessibleInterface*> FocusedObjects() const {
    std::vector<QAccessibleInterface*> Focused;
    std::vector<QAccessibleInterface*> ToVisit{Of(Form.get())};
    while (!ToVisit.empty()) {
      QAccessibleInterface* Object = ToVisit.back();
      ToVisit.pop_back();
      if (Object->state().focused) Focused.push_back(Object);
      for (int Index = 0; Index < Object->childCount(); ++Index)
        if (QAccessibleInterface* Child = Object->child(Index)) ToVisit.push_back(Child);
    }
    return Focused;
  }

  // The focus a screen reader ends on, once the events queued so far are delivered.
  TAnnouncement LastFocus() {
    QCoreApplication::processEvents();
    const auto Focus = HeardOf(QAccessible::Focus);
    return Focus.empty() ? TAnnouncement{} : Focus.back();
  }

  std::vector<TAnnouncement> Heard;
  QAccessible::UpdateHandler PreviousHandler = nullptr;
};

TEST_F(Accessibility, LabelsAreNamedByTheirCaptions) {
  Open(3);
  for (QLabel* Label : {Label1, Label2, Label3, Label4})
    EXPECT_EQ(Of(Label)->text(QAccessible::Name), Label->text()) << Label->objectName().toStdString();
  // The fixed title is plain text; what the program writes is news.
  EXPECT_EQ(Of(Label1)->role(), QAccessible::StaticText);
  for (QLabel* Label : {Label2, Label3, Label4, Label5})
    EXPECT_EQ(Of(Label)->role(), QAccessible::Notification) << Label->objectName().toStdString();
  EXPECT_EQ(Of(Label1)->text(QAccessible::Name), "Исправьте ошибки в предложенной программе");
  EXPECT_EQ(Of(Label2)->text(QAccessible::Name), "Определите целую  и дробную часть числа 57.234:");
  EXPECT_FALSE(Of(Label5)->text(QAccessible::Description).isEmpty());
  EXPECT_EQ(Of(Grid)->role(), QAccessible::Table);
  EXPECT_EQ(Of(Grid)->text(QAccessible::Name), "Текст программы");
}

TEST_F(Accessibility, TheWindowOpensOnTheFirstCellOfTheProgram) {
  Open(1);
  const TAnnouncement Focus = LastFocus();
  EXPECT_EQ(Focus.Role, QAccessible::Cell);
  EXPECT_EQ(Focus.Row, 0);
  EXPECT_EQ(Focus.Col, 0);
  EXPECT_EQ(Focus.Name, NameOf(0, 0));
  ASSERT_NE(Of(Grid)->focusChild(), nullptr);
  EXPECT_TRUE(Of(Grid)->focusChild()->state().focused);
}

TEST_F(Accessibility, EveryCellTellsItsRowColumnAndCharacter) {
  Open(1);
  ASSERT_NE(Table(), nullptr);
  EXPECT_EQ(Table()->rowCount(), 20);
  EXPECT_EQ(Table()->columnCount(), 40);
  EXPECT_EQ(Of(Grid)->childCount(), 800);
  struct TCase {
    int Row, Col;
    QString Name;
  };
  // Line 1 is "program zadacha;" with one of the first seven letters blanked, its space said as a word; line 6
  // starts with the Cyrillic у; the last cell is empty.
  const QString FirstLine = CellText(0, 0);
  for (const TCase& Case : {TCase{0, 7, "пробел"}, TCase{0, 8, "z"}, TCase{5, 0, "у"}, TCase{19, 39, ""}}) {
    QAccessibleInterface* Cell = Table()->cellAt(Case.Row, Case.Col);
    ASSERT_NE(Cell, nullptr);
    EXPECT_EQ(Cell->text(QAccessible::Name), Case.Name) << Case.Row << ", " << Case.Col;
    EXPECT_EQ(Cell->text(QAccessible::Description),
              QString("строка %1, столбец %2").arg(Case.Row + 1).arg(Case.Col + 1));
    EXPECT_EQ(Table()->rowDescription(Case.Row), QString("строка %1").arg(Case.Row + 1));
    EXPECT_EQ(Table()->columnDescription(Case.Col), QString("столбец %1").arg(Case.Col + 1));
    EXPECT_EQ(Cell->role(), QAccessible::Cell);
    ASSERT_NE(Cell->tableCellInterface(), nullptr);
    EXPECT_EQ(Cell->tableCellInterface()->rowIndex(), Case.Row);
    EXPECT_EQ(Cell->tableCellInterface()->columnIndex(), Case.Col);
    EXPECT_EQ(Cell->parent(), Of(Grid));
    EXPECT_EQ(Of(Grid)->indexOfChild(Cell), Case.Row * 40 + Case.Col);
    EXPECT_EQ(Of(Grid)->childAt(Cell->rect().center().x(), Cell->rect().center().y()), Cell);
  }
  int Blanks = 0;
  for (int Col = 0; Col < 7; ++Col) Blanks += Table()->cellAt(0, Col)->text(QAccessible::Name) == "_";
  EXPECT_EQ(Blanks, 1);
}

TEST_F(Accessibility, ATeachersCommentAndEmptyLineAreReadAsTheyStandAndTheRestIsPlayedByKeys) {
  drill::UseExercises(*drill::ReadExerciseFile("Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма:\n{ ввод }\n"
                                               "program p;\n\nBEGIN\nEND.\n",
                                               drill::TFileOrigin::Named)
                           .Set);
  Open(1);
  const QStringList Comment = {"{", "пробел", "в", "в", "о", "д", "пробел", "}", ""};
  for (int Col = 0; Col < Comment.size(); ++Col)
    EXPECT_EQ(Table()->cellAt(0, Col)->text(QAccessible::Name), Comment[Col]) << Col;
  for (int Col = 0; Col < 40; ++Col) EXPECT_EQ(Table()->cellAt(2, Col)->text(QAccessible::Name), "") << Col;
  RestoreAllBlanks(false);
  EXPECT_EQ(Label5->text(), "Правильно !");
  EXPECT_EQ(Of(Grid)->focusChild()->text(QAccessible::Name), CellText(Grid->Col(), Grid->Row()));
}

TEST_F(Accessibility, MovingTheCurrentCellFocusesTheNewCell) {
  Open(2);
  struct TMove {
    const char* How;
    std::function<void()> Do;
    int Row, Col;
  };
  const std::vector<TMove> Moves = {
      {"right arrow", [&] { Key(Qt::Key_Right); }, 0, 1},
      {"down arrow", [&] { Key(Qt::Key_Down); }, 1, 1},
      {"click", [&] { Click(3, 5); }, 5, 3},
      {"End", [&] { Key(Qt::Key_End); }, 5, 39},
      {"Ctrl+Home", [&] { Key(Qt::Key_Home, Qt::ControlModifier); }, 0, 0},
  };
  for (const TMove& Move : Moves) {
    Move.Do();
    const TAnnouncement Focus = LastFocus();
    EXPECT_EQ(Focus.Role, QAccessible::Cell) << Move.How;
    EXPECT_EQ(Focus.Row, Move.Row) << Move.How;
    EXPECT_EQ(Focus.Col, Move.Col) << Move.How;
    EXPECT_EQ(Focus.Name, NameOf(Move.Col, Move.Row)) << Move.How;
    QAccessibleInterface* Current = Of(Grid)->focusChild();
    ASSERT_NE(Current, nullptr);
    EXPECT_EQ(Current->tableCellInterface()->rowIndex(), Move.Row) << Move.How;
    EXPECT_TRUE(Current->state().focused && Current->state().selected) << Move.How;
  }
}

TEST_F(Accessibility, TypingTellsTheCellsNewCharacter) {
  Open(1);
  int BlankCol = 0;
  while (CellText(BlankCol, 0) != "_") ++BlankCol;
  ArrowTo(BlankCol, 0);
  Heard.clear();
  QTest::keyClick(Grid, static_cast<char>(drill::SourceLines[1].Char(BlankCol + 1)));
  auto Changes = HeardOf(QAccessible::NameChanged);
  ASSERT_EQ(Changes.size(), 1u);
  EXPECT_EQ(Changes[0].Row, 0);
  EXPECT_EQ(Changes[0].Col, BlankCol);
  EXPECT_EQ(Changes[0].Name, QString(QChar(drill::SourceLines[1].Char(BlankCol + 1))));

  // A wrong character shows the blank mark, and the reader hears it.
  Heard.clear();
  QTest::keyClick(Grid, '9');
  Changes = HeardOf(QAccessible::NameChanged);
  ASSERT_EQ(Changes.size(), 1u);
  EXPECT_EQ(Changes[0].Name, "_");
}

// AT-SPI readers skip a name change of a table cell and a focus event for the object they are on: what a key wrote
// reaches them as the current cell focused anew, a new object, also when the character stayed the same.
TEST_F(Accessibility, EveryAcceptedKeyRefocusesTheCurrentCellAsANewObject) {
  Open(1);
  int BlankCol = 0;
  while (CellText(BlankCol, 0) != "_") ++BlankCol;
  ArrowTo(BlankCol, 0);
  LastFocus();
  struct TCase {
    QString Key;
    bool Announced;
    QString Shown;
  };
  const QString Right(QChar(drill::SourceLines[1].Char(BlankCol + 1)));
  for (const TCase& Case : {TCase{"9", true, "_"}, TCase{"9", true, "_"}, TCase{"Я", false, "_"}, TCase{" ", false, "_"},
                            TCase{"Z", false, "_"}, TCase{Right, true, Right}}) {
    QAccessibleInterface* Before = Of(Grid)->focusChild();
    ASSERT_NE(Before, nullptr);
    const QAccessible::Id BeforeId = QAccessible::uniqueId(Before);
    Heard.clear();
    TypeText(Case.Key);
    const auto Focus = HeardOf(QAccessible::Focus);
    EXPECT_EQ(CellText(BlankCol, 0), Case.Shown) << Case.Key.toStdString();
    if (!Case.Announced) {
      EXPECT_TRUE(Focus.empty()) << Case.Key.toStdString();
      EXPECT_EQ(QAccessible::uniqueId(Of(Grid)->focusChild()), BeforeId) << Case.Key.toStdString();
      continue;
    }
    ASSERT_EQ(Focus.size(), 1u) << Case.Key.toStdString();
    EXPECT_EQ(Focus[0].Name, Case.Shown) << Case.Key.toStdString();
    EXPECT_EQ(Focus[0].Row, 0) << Case.Key.toStdString();
    EXPECT_EQ(Focus[0].Col, BlankCol) << Case.Key.toStdString();
    QAccessibleInterface* After = Of(Grid)->focusChild();
    ASSERT_NE(After, nullptr);
    EXPECT_NE(QAccessible::uniqueId(After), BeforeId) << Case.Key.toStdString();
    EXPECT_TRUE(After->state().focused) << Case.Key.toStdString();
  }
}

TEST_F(Accessibility, LabelsOfferTheirTextAndShowOnlyWhatTheyShow) {
  Open(3);
  struct TCase {
    QLabel* Label;
    bool Showing;
  };
  // Label4 is empty for a statement of two lines, Label5 before any verdict.
  for (const TCase& Case : {TCase{Label1, true}, TCase{Label2, true}, TCase{Label4, false}, TCase{Label5, false}}) {
    QAccessibleTextInterface* Text = Of(Case.Label)->textInterface();
    ASSERT_NE(Text, nullptr) << Case.Label->objectName().toStdString();
    EXPECT_EQ(Text->text(0, Text->characterCount()), Case.Label->text());
    EXPECT_EQ(Text->characterCount(), Case.Label->text().size());
    EXPECT_EQ(!Of(Case.Label)->state().invisible, Case.Showing) << Case.Label->objectName().toStdString();
  }
  QAccessibleTextInterface* Title = Of(Label1)->textInterface();
  // Whatever range a reader asks for.
  EXPECT_EQ(Title->text(-5, 9), "Исправьте");
  EXPECT_EQ(Title->text(32, 1000), "программе");
  EXPECT_EQ(Title->text(50, 40), "");
  EXPECT_TRUE(Title->characterRect(-1).isNull());
  EXPECT_TRUE(Title->characterRect(1000).isNull());
  const QRect First = Title->characterRect(0);
  EXPECT_EQ(Title->offsetAtPoint(First.center()), 0);
  int Start = -1, End = -1;
  EXPECT_EQ(Title->textAtOffset(11, QAccessible::WordBoundary, &Start, &End), "ошибки");
  EXPECT_EQ(std::make_pair(Start, End), std::make_pair(10, 16));
}

TEST_F(Accessibility, TheTableSelectsItsCurrentCellAlone) {
  Open(1);
  Click(4, 2);
  QAccessibleTableInterface* Table = this->Table();
  EXPECT_EQ(Table->selectedCellCount(), 1);
  ASSERT_EQ(Table->selectedCells().size(), 1);
  EXPECT_EQ(Table->selectedCells()[0], Table->cellAt(2, 4));
  EXPECT_TRUE(Table->cellAt(2, 4)->tableCellInterface()->isSelected());
  EXPECT_FALSE(Table->cellAt(2, 5)->tableCellInterface()->isSelected());
  // A row or a column is selected when all its cells are.
  EXPECT_EQ(Table->selectedRowCount(), 0);
  EXPECT_EQ(Table->selectedColumnCount(), 0);
}

// The client area holds its viewport and both scroll bars, shown or not, so that no count a reader read goes
// stale; asked out of range, it answers nothing.
TEST_F(Accessibility, TheClientAreaKeepsItsChildrenWhateverTheSize) {
  Open(1);
  QAccessibleInterface* Area = Of(ClientArea);
  for (QSize Size : {QSize(1024, 768), QSize(300, 200), QSize(100, 100)}) {
    Form->resize(Size);
    QCoreApplication::processEvents();
    ASSERT_EQ(Area->childCount(), 3);
    for (int Index : {-1, 3, 4}) EXPECT_EQ(Area->child(Index), nullptr) << Index;
    for (int Index = 0; Index < 3; ++Index) {
      ASSERT_NE(Area->child(Index), nullptr);
      EXPECT_EQ(Area->indexOfChild(Area->child(Index)), Index);
      EXPECT_EQ(Area->child(Index)->parent(), Area);
    }
  }
}

TEST_F(Accessibility, TheHiddenGridIsNotSaidToHaveTheFocus) {
  Open(4);
  Key(Qt::Key_Escape);
  EndPause(1);
  Key(Qt::Key_Escape);
  Heard.clear();
  EndPause();
  for (const TAnnouncement& Focus : HeardOf(QAccessible::Focus)) EXPECT_NE(Focus.Object, Grid);
  EXPECT_FALSE(Of(Grid)->state().focused);
  EXPECT_FALSE(Of(Grid)->state().focusable);
  EXPECT_EQ(Of(Grid)->focusChild(), nullptr);
  EXPECT_FALSE(Table()->cellAt(0, 0)->state().focused);
}

// The first statement is written in the show event, before a reader can know the window: it is read out, once,
// when the window is first active.
TEST_F(Accessibility, TheFirstStatementIsReadOutOnceTheWindowIsActive) {
  Open(4);
  ASSERT_TRUE(Form->isActiveWindow());
  const std::vector<QString> Statement = {"Определите результат целочисленного деления 27 на a=4 и",
                                          "остаток от деления 27 на b=2."};
  EXPECT_EQ(Alerts(), Statement);
  // The toolkit reports the labels shown with the window, when they are still empty.
  std::vector<QString> Shown = NotificationsShown();
  Shown.erase(std::remove(Shown.begin(), Shown.end(), QString()), Shown.end());
  EXPECT_EQ(Shown, Statement);
  Heard.clear();
  QEvent Activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(Form.get(), &Activate);
  EXPECT_TRUE(NotificationsShown().empty()) << "only the first activation";
}

// F10 leads through the menu bar as Alt does; Enter then shows or hides the help, and the keys go back to the grid.
TEST_F(Accessibility, F10AndEnterToggleTheHelp) {
  Open(1);
  for (bool Shown : {true, false}) {
    Key(Qt::Key_F10);
    EXPECT_TRUE(MainMenu1->hasFocus());
    EXPECT_EQ(MainMenu1->activeAction(), N1);
    // The menu bar and its item have the focus now, and nothing of the grid says it still has.
    std::vector<QObject*> Focused;
    for (QAccessibleInterface* Object : FocusedObjects()) Focused.push_back(Object->object());
    EXPECT_EQ(Focused, (std::vector<QObject*>{MainMenu1, N1}));
    QTest::keyClick(MainMenu1, Qt::Key_Return);
    EXPECT_EQ(Memo1->isVisible(), Shown);
    EXPECT_TRUE(Grid->hasFocus());
  }
  Key(Qt::Key_F10);
  QTest::keyClick(MainMenu1, Qt::Key_Escape);
  EXPECT_TRUE(Grid->hasFocus());
  EXPECT_FALSE(Memo1->isVisible());
}

// A reader names the help item with its state: checked exactly while the help is shown, however it goes.
TEST_F(Accessibility, TheHelpItemIsCheckedWhileTheHelpIsShown) {
  Open(1);
  QAccessibleInterface* Item = Of(MainMenu1)->child(0);
  ASSERT_NE(Item, nullptr);
  ASSERT_EQ(Item->object(), N1);
  const auto Told = [&] {
    int Count = 0;
    for (const TAnnouncement& Seen : HeardOf(QAccessible::StateChanged)) Count += Seen.Object == N1;
    return Count;
  };
  EXPECT_FALSE(Item->state().checked);
  for (bool Shown : {true, false, true}) {
    Heard.clear();
    Key(Qt::Key_F10);
    QTest::keyClick(MainMenu1, Qt::Key_Return);
    EXPECT_EQ(Memo1->isVisible(), Shown);
    EXPECT_EQ(Item->state().checked, Shown);
    EXPECT_EQ(Told(), 1);
  }
  // A new task hides the help by itself.
  Heard.clear();
  RestoreAllBlanks(false);
  EndPause(1);
  EXPECT_FALSE(Memo1->isVisible());
  EXPECT_FALSE(Item->state().checked);
  EXPECT_GE(Told(), 1);
}

TEST_F(Accessibility, EveryVerdictIsAnnounced) {
  Open(1);
  Heard.clear();
  RestoreAllBlanks(false);
  EXPECT_EQ(Alerts(), std::vector<QString>{"Правильно !"});
  EXPECT_EQ(NotificationsShown(), std::vector<QString>{"Правильно !"});
  const auto Verdict = HeardOf(QAccessible::Alert);
  ASSERT_EQ(Verdict.size(), 1u);
  EXPECT_EQ(Verdict[0].Object, Label5);

  // Esc during the pause counts another error, and says so, each time, though the label stays on screen.
  Heard.clear();
  Key(Qt::Key_Escape);
  EXPECT_EQ(Alerts(), std::vector<QString>{"Ошибка !!"});
  EXPECT_EQ(NotificationsShown(), std::vector<QString>{"Ошибка !!"});
  Key(Qt::Key_Escape);
  EXPECT_EQ(Alerts(), (std::vector<QString>{"Ошибка !!", "Ошибка !!"}));
  EXPECT_EQ(NotificationsShown(), (std::vector<QString>{"Ошибка !!", "Ошибка !!"}));
}

TEST_F(Accessibility, TheNextTaskAnnouncesItsStatementAndTheEndItsResult) {
  Open(4);
  Key(Qt::Key_Escape);
  Heard.clear();
  EndPause(1);
  const std::vector<QString> Statement = {"Увеличить целое число  с в пять раз:",
                                          "Формат вывода: всего 7 позиций; 2 десятичных знака."};
  EXPECT_EQ(Alerts(), Statement);
  EXPECT_EQ(NotificationsShown(), Statement);
  Key(Qt::Key_Escape);
  Heard.clear();
  EndPause();
  const std::vector<QString> Result = {"Всего заданий  2", "Всего ошибок   2",
                                       QString("Результат не засчитывается") + QChar(0x00A0)};
  EXPECT_EQ(Alerts(), Result);
  EXPECT_EQ(NotificationsShown(), Result);
  EXPECT_TRUE(Of(Grid)->state().invisible);
}

}  // namespace

// SPDX-License-Identifier: MIT
#include <QMenu>
#include <QRegularExpression>

#include <memory>

#include "form_fixture.h"

namespace {

// Russian: Cyrillic letters and no Latin ones (the shortcut keys shown after a tab are the keyboard's names).
bool IsRussian(const QString& Text) {
  const QString Caption = Text.section('\t', 0, 0);
  return Caption.contains(QRegularExpression("\\p{Cyrillic}")) && !Caption.contains(QRegularExpression("[A-Za-z]"));
}

using ToolkitTexts = FormTest;

TEST_F(ToolkitTexts, TheHelpTextsContextMenuIsInRussian) {
  Open(1);
  const std::unique_ptr<QMenu> Menu(Memo1->createStandardContextMenu());
  ASSERT_NE(Menu, nullptr);
  int Commands = 0;
  for (QAction* Action : Menu->actions()) {
    if (Action->isSeparator()) continue;
    ++Commands;
    EXPECT_TRUE(IsRussian(Action->text())) << Action->text().toStdString();
  }
  EXPECT_GT(Commands, 0);
}

TEST_F(ToolkitTexts, TheScrollBarsMenuIsInRussian) {
  // The client area's scroll bars offer these when the window is too small for the layout.
  Open(1);
  for (const char* Text : {"Scroll here", "Left edge", "Right edge", "Top", "Bottom", "Page left", "Page right",
                           "Page up", "Page down", "Scroll left", "Scroll right", "Scroll up", "Scroll down"})
    EXPECT_TRUE(IsRussian(QCoreApplication::translate("QScrollBar", Text))) << Text;
}

}  // namespace

// SPDX-License-Identifier: MIT
#include "help_menu.h"

#include <gtest/gtest.h>

#include "engine_state.h"

namespace {

using drill::TControl;

// Clicks the help item with N1Click and reads Memo1's visibility; the exact log of Win shows that
// the two clicks changed nothing else on the window.
class HelpMenu : public EngineTest {};

TEST_F(HelpMenu, ShowsThenHidesTheHelpWithoutTouchingTheTask) {
  StartRun(5);
  // Leaves only the entries of the clicks to compare.
  Win.Log.clear();
  drill::N1Click();
  EXPECT_TRUE(Win.IsVisible(TControl::Memo1));
  drill::N1Click();
  EXPECT_FALSE(Win.IsVisible(TControl::Memo1));
  EXPECT_EQ(Win.Log, (std::vector<std::string>{"visible Memo1 1", "visible Memo1 0"}));
}

TEST_F(HelpMenu, TheNextTaskHidesTheHelp) {
  StartRun(5);
  drill::N1Click();
  EndPause(3);
  EXPECT_FALSE(Win.IsVisible(TControl::Memo1));
}

}  // namespace

/*
 * Plays the quit dialog through the real scenes: scripts press back and tap the buttons, and the
 * tests then read the panel's flag, the animator state and the engine's quit request. The fixture
 * starts Boot, which brings the panel, and then Home, so every test begins on the title with the
 * dialog closed. The last test starts Boot again to see that the panel which stays on between
 * scenes is not doubled.
 */
#include "game/core/ExitPanel.h"

#include <string>

#include <gtest/gtest.h>

#include "game/core/CommonManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/GameEngine.h"

using namespace game;
using platform::SceneObject;

namespace {

::testing::AssertionResult Play(testing_support::GameEngine& game, const std::string& script) {
  // Run returns 0 on success; otherwise its message goes into the assertion, so a failing script
  // tells which step broke.
  std::string failure;
  if (game.Run(script, &failure) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failure;
}

// Counts by name over the transforms found, because a lookup by name gives one object and would
// not show a second dialog.
int ActiveDialogs(testing_support::GameEngine& game) {
  int n = 0;
  for (auto* t : platform::SceneObject::FindObjectsOfType<platform::Transform>())
    n += t->Object().Name() == "QuitDialog";
  return n;
}

// The quit panel comes with the first scene and stays for the run.
class ExitPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CommonManager::ResetForNewRun();
    // Straight on to the title: the panel goes with the run, not with the splash.
    ASSERT_TRUE(Play(game, "start Boot\nframes 1\nstart Home\nframes 1"));
  }
  void TearDown() override { CommonManager::ResetForNewRun(); }
  testing_support::GameEngine game;
};

// The dialog object stays active after No: it only slides out to y -760, while the blocker goes
// inactive at once. That is why the closed state is read from isPanelIn and the blocker. On the
// second press normalizedTime must still be 1, since a restarted "movein" would be near 0 two
// frames later.
TEST_F(ExitPanelTest, BackTwiceOpensOnceNoClosesAndBackOpensAgain) {
  EXPECT_TRUE(Play(game,
                   "expect value QuitPanel:ExitPanel.isPanelIn == false\n"
                   "expect inactive QuitDialog\n"
                   "key back\n"
                   "frames 1\n"
                   "expect value QuitPanel:ExitPanel.isPanelIn == true\n"
                   "expect active QuitBlocker\n"
                   "expect active QuitDialog\n"
                   "expect state QuitDialog \"movein\"\n"
                   "wait 0.6\n"
                   "expect value QuitDialog:Transform.localPosition.y == 0\n"
                   // A second press while it is open: the dialog does not start over.
                   "key back\n"
                   "frames 2\n"
                   "expect state QuitDialog \"movein\"\n"
                   "expect value QuitDialog:Animator.normalizedTime == 1\n"
                   "expect value QuitDialog:Transform.localPosition.y == 0\n"
                   "tap QuitNo\n"
                   "frames 1\n"
                   "expect value QuitPanel:ExitPanel.isPanelIn == false\n"
                   "expect inactive QuitBlocker\n"
                   "expect active QuitDialog\n"
                   "expect state QuitDialog \"moveout\"\n"
                   "wait 0.5\n"
                   "expect value QuitDialog:Transform.localPosition.y == -760\n"
                   "key back\n"
                   "frames 1\n"
                   "expect value QuitPanel:ExitPanel.isPanelIn == true\n"
                   "expect active QuitBlocker\n"
                   "expect state QuitDialog \"movein\"\n"));
  EXPECT_FALSE(game->QuitRequested());
}

// The same tap on Play is made twice. The second one, after No, does change the scene, which
// proves that the first was stopped by the dialog and not by a missed button.
TEST_F(ExitPanelTest, WhileTheDialogIsUpTheSceneBeneathIgnoresTouches) {
  EXPECT_TRUE(Play(game,
                   "key back\n"
                   "wait 0.6\n"
                   "tap Play\n"
                   "wait 0.5\n"
                   "expect scene Home\n"
                   "tap QuitNo\n"
                   "wait 0.5\n"
                   "tap Play\n"
                   "wait 0.5\n"
                   "expect scene Characters\n"));
}

TEST_F(ExitPanelTest, YesQuitsTheApp) {
  ASSERT_TRUE(Play(game, "key back\nwait 0.6\ntap QuitYes\nframes 1"));
  EXPECT_TRUE(game->QuitRequested());
}

TEST_F(ExitPanelTest, ASecondSceneWithAQuitPanelLeavesExactlyOne) {
  auto first = SceneObject::FindGameObjectsWithTag("GameController");
  ASSERT_EQ(first.size(), 1u);
  // Boot again brings another copy; the first one must be the one that stays.
  ASSERT_TRUE(Play(game, "start Boot\nframes 2"));
  auto now = SceneObject::FindGameObjectsWithTag("GameController");
  ASSERT_EQ(now.size(), 1u);
  // Compares identity, not just the count: a newcomer that replaced the first panel would also
  // leave one object.
  EXPECT_EQ(now[0], first[0]);
  ASSERT_TRUE(Play(game, "wait 1.7\nexpect scene Home\nstart Characters\nframes 2"));
  EXPECT_EQ(SceneObject::FindGameObjectsWithTag("GameController").size(), 1u);
  ASSERT_TRUE(Play(game, "key back\nframes 1"));
  // A surviving copy would answer the same key press and bring up a second dialog.
  EXPECT_EQ(ActiveDialogs(game), 1);
}

}  // namespace

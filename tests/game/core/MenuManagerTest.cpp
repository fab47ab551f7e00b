/*
 * Checks the mode menu by script: whether the Level button is open, which panel shows, and which
 * scene a tile asks for. Two kinds of state steer it: the stored isLocked setting, which survives
 * a restart, and the static values in CommonManager, which last only for a run. Tests set these
 * first and then start Modes, since the menu is checked as it stands after its scene has come up.
 * Scene requests are read from SwitchSceneCS.levelName, a frame after the tap, without waiting for
 * the change of scene.
 */
#include "game/core/MenuManager.h"

#include <string>

#include <gtest/gtest.h>

#include "game/core/CommonManager.h"
#include "platform/settings/StoredSettings.h"
#include "tests/support/GameEngine.h"

using namespace game;
using platform::StoredSettings;

namespace {

::testing::AssertionResult Play(testing_support::GameEngine& game, const std::string& script) {
  std::string failure;
  if (game.Run(script, &failure) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failure;
}

// The mode menu as it answers the Level button: locked, or leading to the level list.
const char* kLockedLevelButton =
    "expect active Lock1\n"
    "expect value LevelButton:CanvasGroup.interactable == false\n"
    "expect value LevelButton:CanvasGroup.blocksRaycasts == false\n"
    "expect value @MenuManager.isLevelPlayLocked == true\n"
    "tap LevelButton\n"
    // The edge of the button, away from the lock picture.
    "tap at 760,290\n"
    "wait 0.3\n"
    "expect scene Modes\n"
    "expect active Panel1\n"
    "expect inactive Panel2\n"
    "expect value @CommonManager.GameMode == \"Story\"\n";

// The counterpart for an unlocked menu. One frame is enough after the tap, as the panels swap
// within the scene.
const char* kOpenLevelButton =
    "expect inactive Lock1\n"
    "expect value LevelButton:CanvasGroup.interactable == true\n"
    "expect value LevelButton:CanvasGroup.blocksRaycasts == true\n"
    "expect value @MenuManager.isLevelPlayLocked == false\n"
    "tap LevelButton\n"
    "frames 1\n"
    "expect inactive Panel1\n"
    "expect active Panel2\n"
    "expect value @CommonManager.GameMode == \"Level\"\n";

// Resets the run's static state on both sides of a test, so a mode or a finished pillow set in one
// does not reach the next.
class MenuManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { CommonManager::ResetForNewRun(); }
  void TearDown() override { CommonManager::ResetForNewRun(); }
  testing_support::GameEngine game;
};

TEST_F(MenuManagerTest, FreshInstallLocksLevelMode) {
  ASSERT_TRUE(Play(game, "start Modes\nframes 2"));
  // The fallback of -1 tells a missing setting from a stored one: the first start of the menu must
  // have written 1.
  EXPECT_EQ(StoredSettings::GetInt("isLocked", -1), 1);
  EXPECT_TRUE(Play(game, kLockedLevelButton));
  // The lock answers the tap with a rattle.
  EXPECT_TRUE(Play(game, "tap Lock1\nframes 2\nexpect state Lock1Icon \"Shake\""));
}

TEST_F(MenuManagerTest, UnlockedLevelModeWorksAlsoAfterARestart) {
  StoredSettings::SetInt("isLocked", 2);  // as the dream level leaves it
  ASSERT_TRUE(Play(game, "start Modes\nframes 2"));
  EXPECT_TRUE(Play(game, kOpenLevelButton));

  // Restart stands for closing and reopening the app, but the process goes on and static values
  // with it. The reset clears those by hand, so that only the stored setting can still open the
  // button.
  game.Restart();
  CommonManager::ResetForNewRun();
  ASSERT_TRUE(Play(game, "start Modes\nframes 2"));
  EXPECT_EQ(StoredSettings::GetInt("isLocked", -1), 2);
  EXPECT_TRUE(Play(game, kOpenLevelButton));
}

// The second start finds the 1 that the first one wrote, not a missing setting, and must come to
// the same locked menu.
TEST_F(MenuManagerTest, LockedStaysLockedAfterARestart) {
  ASSERT_TRUE(Play(game, "start Modes\nframes 2"));
  game.Restart();
  CommonManager::ResetForNewRun();
  ASSERT_TRUE(Play(game, "start Modes\nframes 2"));
  EXPECT_EQ(StoredSettings::GetInt("isLocked", -1), 1);
  EXPECT_TRUE(Play(game, kLockedLevelButton));
}

// A value that is neither 1 nor 2 is kept and changes nothing in the scene. The button is then
// interactable while Lock1 still lies over it, so the two must be checked separately.
TEST_F(MenuManagerTest, UnknownLockValueLeavesTheMenuAsAuthored) {
  StoredSettings::SetInt("isLocked", 7);
  ASSERT_TRUE(Play(game,
                   "start Modes\n"
                   "frames 2\n"
                   "expect setting isLocked == 7\n"
                   "expect active Lock1\n"
                   "expect value LevelButton:CanvasGroup.interactable == true\n"
                   "expect value @MenuManager.isLevelPlayLocked == false\n"
                   // The authored cover still keeps the button from being used.
                   "tap LevelButton\n"
                   "frames 1\n"
                   "expect active Panel1\n"));
}

// The panel shown on arrival follows the game mode: "Level" opens the list. Passing through Home
// sets "Story", so the next start of the same scene shows Panel1 again.
TEST_F(MenuManagerTest, BackFromALevelInLevelModeLandsOnTheListAndTheTitleSetsStory) {
  StoredSettings::SetInt("isLocked", 2);
  CommonManager::GameMode = "Level";
  EXPECT_TRUE(Play(game,
                   "start Modes\n"
                   "frames 1\n"
                   "expect inactive Panel1\n"
                   "expect active Panel2\n"
                   "start Home\n"
                   "frames 1\n"
                   "start Modes\n"
                   "frames 1\n"
                   "expect value @CommonManager.GameMode == \"Story\"\n"
                   "expect active Panel1\n"
                   "expect inactive Panel2\n"));
}

// The mode is switched to "Level" by hand first; otherwise the check for "Story" would pass even
// if the button did nothing.
TEST_F(MenuManagerTest, StoryButtonChoosesStoryAndAsksForTheSewingRoom) {
  EXPECT_TRUE(Play(game,
                   "start Modes\n"
                   "frames 2\n"
                   "set value @CommonManager.GameMode \"Level\"\n"
                   "tap StoryButton\n"
                   "frames 1\n"
                   "expect value @CommonManager.GameMode == \"Story\"\n"
                   "expect value SettingsPanel:SwitchSceneCS.levelName == \"Sewing\"\n"));
}

// ShowPanel is not symmetrical. Panel2 sets the mode and swaps the panels, Panel1 sets the mode
// alone, and another name such as Background leaves both as they were.
TEST_F(MenuManagerTest, ShowPanelKnowsPanelsByName) {
  EXPECT_TRUE(Play(game,
                   "start Modes\n"
                   "frames 2\n"
                   "call ModeMenu:MenuManager.ShowPanel Background\n"
                   "expect value @CommonManager.GameMode == \"Story\"\n"
                   "expect active Panel1\n"
                   "call ModeMenu:MenuManager.ShowPanel Panel2\n"
                   "expect value @CommonManager.GameMode == \"Level\"\n"
                   "expect inactive Panel1\n"
                   "expect active Panel2\n"
                   // Panel1 only sets the mode back; the list stays.
                   "call ModeMenu:MenuManager.ShowPanel Panel1\n"
                   "expect value @CommonManager.GameMode == \"Story\"\n"
                   "expect active Panel2\n"));
}

// This tile has a lock of its own, apart from the one on level mode: even with isLocked at 2, a
// tap only rattles Lock2 until the pillow is decorated.
TEST_F(MenuManagerTest, PillowFightWaitsForTheDecoratedPillow) {
  StoredSettings::SetInt("isLocked", 2);
  CommonManager::GameMode = "Level";
  ASSERT_TRUE(Play(game,
                   "start Modes\n"
                   "frames 2\n"
                   "expect active Lock2\n"
                   "tap LevelPillowFight\n"
                   "frames 2\n"
                   "expect state Lock2Icon \"Shake\"\n"
                   "expect value SettingsPanel:SwitchSceneCS.levelName == \"\"\n"));
  // The flag changes between two starts of Modes, so the second start is what has to take the lock
  // away.
  CommonManager::isPillowDesignReady = true;
  EXPECT_TRUE(Play(game,
                   "start Modes\n"
                   "frames 2\n"
                   "expect inactive Lock2\n"
                   "tap LevelPillowFight\n"
                   "frames 1\n"
                   "expect value SettingsPanel:SwitchSceneCS.levelName == \"PillowFight\"\n"));
}

struct LevelTile {
  const char* object;
  const char* scene;
};

// Inherits the fixture, so each tile runs with its own game and freshly reset state.
class LevelListTest : public MenuManagerTest, public ::testing::WithParamInterface<LevelTile> {};

// Three conditions make every tile reachable: level mode unlocked, "Level" as the mode so that the
// list is the panel shown, and the pillow ready for the PillowFight tile. For LevelSpa the script
// taps that object and expects the name "Spa".
TEST_P(LevelListTest, EveryTileAsksForItsScene) {
  StoredSettings::SetInt("isLocked", 2);
  CommonManager::GameMode = "Level";
  CommonManager::isPillowDesignReady = true;
  EXPECT_TRUE(Play(game, std::string("start Modes\nframes 2\ntap ") + GetParam().object +
                             "\nframes 1\nexpect value SettingsPanel:SwitchSceneCS.levelName == \"" + GetParam().scene +
                             "\"\n"));
}

// Scene names also serve as test names, so they must be unique and hold only letters, digits or
// underscores. A new tile needs a line here to be covered.
INSTANTIATE_TEST_SUITE_P(Tiles, LevelListTest,
                         ::testing::Values(LevelTile{"LevelSewing", "Sewing"}, LevelTile{"LevelDecorate", "Decorate"},
                                           LevelTile{"LevelSpa", "Spa"}, LevelTile{"LevelShampoo", "Shampoo"},
                                           LevelTile{"LevelDressup", "Dressup"}, LevelTile{"LevelMakeup", "Makeup"},
                                           LevelTile{"LevelDecor", "Decor"}, LevelTile{"LevelMoney", "Money"},
                                           LevelTile{"LevelPillowFight", "PillowFight"},
                                           LevelTile{"LevelDream", "Dream"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace

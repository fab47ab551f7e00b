/*
 * Checks how the scene switch behaves when tapped, tapped twice, asked for the current scene, or
 * given a scene it cannot load. Most tests start in Home with the sound player brought along from
 * Boot, and count clicks on the null audio backend. Scene handles tell a single load from a
 * repeated one, because a load raises the handle by one.
 */
#include "game/core/SwitchSceneCS.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/core/CommonManager.h"
#include "platform/core/Log.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/NullAudioBackend.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/GameEngine.h"

using namespace game;
using platform::SceneManager;

namespace {

::testing::AssertionResult Play(testing_support::GameEngine& game, const std::string& script) {
  // A result of 0 is success; any other brings the script's failure text into the test report.
  std::string failure;
  if (game.Run(script, &failure) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failure;
}

class SwitchSceneCSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CommonManager::ResetForNewRun();
    // With the run's sound player, which the scene's SettingsManager finds after 0.3 s.
    ASSERT_TRUE(Play(game, "start Boot\nframes 1\nstart Home\nwait 0.4"));
    // The cast gives null unless the engine runs on the null backend, whose record of cues is what
    // Clicks reads.
    audio = dynamic_cast<platform::NullAudioBackend*>(&platform::AudioBackend::Of(*game));
    ASSERT_NE(audio, nullptr);
  }
  void TearDown() override { CommonManager::ResetForNewRun(); }
  // The count includes clicks made earlier, so tests note it first and compare the difference.
  int Clicks() const { return audio->Count(platform::AudioCue::Kind::Play, "sfx_click"); }

  testing_support::GameEngine game;
  platform::NullAudioBackend* audio = nullptr;
};

TEST_F(SwitchSceneCSTest, ButtonClicksAtOnceAndChangesSceneAfterAPause) {
  int before = Clicks();
  ASSERT_TRUE(Play(game, "tap Play"));
  EXPECT_EQ(Clicks(), before + 1);
  // Still Home 0.2 s after the tap and Characters by 0.35 s: the pause lies between, and the click
  // has already been counted before it.
  EXPECT_TRUE(Play(game, "wait 0.2\nexpect scene Home\nwait 0.15\nexpect scene Characters"));
}

TEST_F(SwitchSceneCSTest, DoubleTapLoadsTheSceneOnce) {
  int before = Clicks();
  int scene = SceneManager::GetActiveScene().handle;
  // The second tap comes three frames later, within the pause. A second load would leave the
  // handle at scene + 2.
  ASSERT_TRUE(Play(game, "tap Play\nframes 3\ntap Play\nwait 0.5\nexpect scene Characters"));
  EXPECT_EQ(Clicks(), before + 2);  // both taps answer
  EXPECT_EQ(SceneManager::GetActiveScene().handle, scene + 1);
}

TEST_F(SwitchSceneCSTest, LoadCurrentSceneStartsTheSceneAfresh) {
  // Picks a character first, so that the scene differs from a new one: Next is showing and Char1
  // has left its 0.8 scale.
  ASSERT_TRUE(Play(game,
                   "start Characters\n"
                   "frames 2\n"
                   "tap Char1\n"
                   "wait 0.4\n"
                   "expect active Next\n"));
  int scene = SceneManager::GetActiveScene().handle;
  // One frame is enough here, whereas the button goes through its pause.
  EXPECT_TRUE(Play(game,
                   "call SettingsPanel:SwitchSceneCS.LoadCurrentScene\n"
                   "frames 1\n"
                   "expect scene Characters\n"
                   "expect inactive Next\n"
                   "expect value Char1:Transform.localScale.x == 0.8\n"));
  EXPECT_EQ(SceneManager::GetActiveScene().handle, scene + 1);
}

TEST_F(SwitchSceneCSTest, SceneThatCannotBeLoadedKeepsTheGameWhereItIsWithOneLine) {
  auto list = game->Scenes().BuildList();
  list.push_back("Later");  // listed ahead of its file, as levels of later work are
  game->Scenes().SetBuildList(list);
  // "Later" is in the build list but has no file, and "Nowhere" is not even listed. Either way the
  // scene stays and a single log line quotes the name.
  for (const char* name : {"Later", "Nowhere"}) {
    std::size_t mark = platform::Log::Mark();
    ASSERT_TRUE(Play(game, std::string("call SettingsPanel:SwitchSceneCS.LoadLevel \"") + name + "\"\nwait 0.5"));
    EXPECT_TRUE(Play(game, "expect scene Home\nexpect active Play"));
    auto lines = platform::Log::LinesSince(mark);
    ASSERT_EQ(lines.size(), 1u) << name;
    EXPECT_NE(lines[0].find(std::string("'") + name + "'"), std::string::npos) << lines[0];
  }
  // A failed load must not leave the switch locked against the next one.
  EXPECT_TRUE(Play(game, "tap Play\nwait 0.5\nexpect scene Characters"));
}

// Builds its own engine without the fixture, as the scene needs a SwitchSceneCS with no
// SettingsManager on the same object.
TEST(SwitchSceneCSAloneTest, WithoutASettingsManagerItSaysSoAndStillLoads) {
  testing_support::GameEngine game;
  auto file = game.Dir() / "Loose.json";
  std::ofstream(file) << R"({ "objects": [ { "name": "Switch", "components": [ { "type": "SwitchSceneCS" } ] } ] })";
  ASSERT_TRUE(game->Scenes().LoadFile(file.string(), "Loose"));
  ASSERT_TRUE(Play(game, "frames 1\ncall Switch:SwitchSceneCS.LoadLevel \"Home\"\nwait 0.4\nexpect scene Home"));
  EXPECT_TRUE(platform::Log::Contains("'Switch' has no SettingsManager beside it"));
}

}  // namespace

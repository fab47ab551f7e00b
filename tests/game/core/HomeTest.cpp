/*
 * Starts the title scene in the full game and checks what it does on arrival and where its Play
 * button leads. The game mode is static and outlives a scene, so the fixture resets the shared
 * state before and after each test.
 */
#include "game/core/Home.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/CommonManager.h"
#include "platform/media/Animator.h"
#include "tests/support/GameEngine.h"

using namespace game;

namespace {

::testing::AssertionResult Play(testing_support::GameEngine& game, const std::string& script) {
  std::string failure;
  if (game.Run(script, &failure) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failure;
}

class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override { CommonManager::ResetForNewRun(); }
  void TearDown() override { CommonManager::ResetForNewRun(); }
  testing_support::GameEngine game;
};

TEST_F(HomeTest, TitleSetsStoryAgain) {
  // Set to the other mode first, so that "Story" afterwards can only come from the title scene.
  CommonManager::GameMode = "Level";
  ASSERT_TRUE(Play(game, "start Home\nframes 1"));
  EXPECT_EQ(CommonManager::GameMode, "Story");
}

TEST_F(HomeTest, EveryFriendBlinksFromHerOwnPoint) {
  ASSERT_TRUE(Play(game, "start Home\nframes 2"));
  std::vector<float> phases;
  for (int n = 0; n < 4; ++n) {
    auto eyes = platform::SceneObject::Find("Canvas/Friends/Char" + std::to_string(n) + "/Eyes");
    ASSERT_TRUE(eyes) << n;
    auto* a = eyes.GetComponent<platform::Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentStateName(), "EyeBlink");
    EXPECT_TRUE(a->IsPlaying());
    phases.push_back(a->NormalizedTime());
  }
  // Compares each pair once. Phases are fractions of the blink clip, so 0.01 means one hundredth
  // of its length.
  for (std::size_t i = 0; i < phases.size(); ++i)
    for (std::size_t j = i + 1; j < phases.size(); ++j)
      EXPECT_GT(std::fabs(phases[i] - phases[j]), 0.01f) << i << " and " << j << " blink together";
}

TEST_F(HomeTest, PlayLeadsToTheCharacterChoice) {
  EXPECT_TRUE(Play(game,
                   "start Home\n"
                   "frames 2\n"
                   "tap Play\n"
                   "wait 0.5\n"
                   "expect scene Characters\n"));
}

}  // namespace

/*
 * Plays the character menu through scripted taps and reads the outcome back from the scene and
 * from CommonManager's static fields. The fixture opens Characters anew for each test, and it
 * resets CommonManager before and after, so a pick made in one test cannot show up in the next.
 * The picks are judged by the scales of the characters, the stored number and whether Next has
 * appeared.
 */
#include "game/core/Menu.h"

#include <string>

#include <gtest/gtest.h>

#include "game/core/CommonManager.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/scene/Transform.h"
#include "tests/support/GameEngine.h"

using namespace game;
using platform::SceneObject;

namespace {

::testing::AssertionResult Play(testing_support::GameEngine& game, const std::string& script) {
  // Run returns 0 on success; otherwise the text it left in failure becomes the assertion message.
  std::string failure;
  if (game.Run(script, &failure) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failure;
}

float ScaleOf(int n) {
  return SceneObject::Find("Canvas/Friends/Char" + std::to_string(n)).GetTransform().LocalScale().x;
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CommonManager::ResetForNewRun();
    ASSERT_TRUE(Play(game, "start Characters\nframes 2"));
  }
  void TearDown() override { CommonManager::ResetForNewRun(); }
  testing_support::GameEngine game;
};

struct PickCase {
  const char* what;
  std::vector<int> picks;
};

class MenuPickTest : public MenuTest, public ::testing::WithParamInterface<PickCase> {};

// The taps come 0.1 s apart and the scales are read 0.4 s later, once they have settled. With {2,
// 0}, Char2 must drop from forward to 0.75 while Char0 rises to 0.85.
TEST_P(MenuPickTest, LastPickStandsForwardTheOthersStepBack) {
  EXPECT_TRUE(Play(game, "expect inactive Next"));
  for (int n : GetParam().picks) ASSERT_TRUE(Play(game, "tap Char" + std::to_string(n) + "\nwait 0.1"));
  ASSERT_TRUE(Play(game, "wait 0.4"));
  int last = GetParam().picks.back();
  for (int n = 0; n < 4; ++n) EXPECT_FLOAT_EQ(ScaleOf(n), n == last ? 0.85f : 0.75f) << "character " << n;
  // A reset leaves 3 here, so for {3, 3} this line alone would prove nothing; the scales and Next
  // do.
  EXPECT_EQ(CommonManager::curCharacter, last);
  EXPECT_TRUE(Play(game, "expect active Next"));
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuPickTest,
                         ::testing::Values(PickCase{"TwoThenZero", {2, 0}}, PickCase{"OnlyOne", {1}},
                                           PickCase{"SameTwice", {3, 3}}, PickCase{"ZeroThenThree", {0, 3}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MenuTest, BeforeAPickNothingHasMoved) {
  for (int n = 0; n < 4; ++n) EXPECT_FLOAT_EQ(ScaleOf(n), 0.8f);
  EXPECT_EQ(CommonManager::curCharacter, 3);
}

TEST_F(MenuTest, NumberWithoutACharacterChangesNothing) {
  // The numbers just outside 0 to 3. The wait would let a wrongly started movement show.
  for (const char* n : {"4", "-1"}) {
    std::size_t mark = platform::Log::Mark();
    ASSERT_TRUE(Play(game, std::string("call @Menu.Loadcharacter ") + n + "\nwait 0.4"));
    EXPECT_EQ(platform::Log::LinesSince(mark).size(), 1u) << n;
  }
  for (int n = 0; n < 4; ++n) EXPECT_FLOAT_EQ(ScaleOf(n), 0.8f);
  EXPECT_EQ(CommonManager::curCharacter, 3);
  EXPECT_TRUE(Play(game, "expect inactive Next"));
}

TEST_F(MenuTest, FriendsBlinkOutOfStep) {
  // -1 means that no time has been taken yet. One character out of step with Char0 is enough.
  float first = -1;
  bool differ = false;
  for (int n = 0; n < 4; ++n) {
    auto* a = SceneObject::Find("Canvas/Friends/Char" + std::to_string(n) + "/Eyes").GetComponent<platform::Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CurrentStateName(), "EyeBlink");
    if (first < 0) first = a->NormalizedTime();
    else differ = differ || a->NormalizedTime() != first;
  }
  EXPECT_TRUE(differ);
}

TEST_F(MenuTest, NextLeadsToTheModeMenu) {
  EXPECT_TRUE(Play(game,
                   "tap Char1\n"
                   "wait 0.5\n"
                   "tap Next\n"
                   "wait 0.5\n"
                   "expect scene Modes\n"));
  EXPECT_EQ(CommonManager::curCharacter, 1);
}

}  // namespace

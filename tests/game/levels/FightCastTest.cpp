// Which friends the pillow fight shows: never the character the player chose.
#include "game/levels/FightCast.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/FightScene.h"

using namespace game;

namespace {

class FightCastTest : public testing_support::FightScene, public ::testing::WithParamInterface<int> {};

TEST_P(FightCastTest, TheThreeFriendsAreTheOtherCharactersInOrder) {
  const int chosen = GetParam();
  // The choice is a static that outlives any scene, so it is written before Start() sets up the
  // fight from it.
  CommonManager::curCharacter = chosen;
  FightManager& fm = Start();
  std::vector<int> expected;
  // With character 1 chosen the expected list is 0, 2, 3, so button 1 must show character 2: the
  // friends close up around the gap and keep their order.
  for (int c = 0; c < 4; ++c)
    if (c != chosen) expected.push_back(c);
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string c = std::to_string(expected[k]);
    platform::SceneObject wobble = fm.charBtns[k].Parent();
    EXPECT_EQ(SpriteOf(wobble.FindChild("Body")), "char" + c + "_body") << k;
    EXPECT_EQ(SpriteOf(wobble.FindChild("Eyes")), "char" + c + "_eyes_open") << k;
    EXPECT_EQ(SpriteOf(wobble.FindChild("EyesClosed")), "char" + c + "_eyes_closed") << k;
    EXPECT_EQ(SpriteOf(wobble.FindChild("Laugh")), "fight_mouth_laugh_" + c) << k;
    EXPECT_EQ(SpriteOf(wobble.FindChild("Hair")), "char" + c + "_hair") << k;
  }
  // The fourth button is not filled from the cast; it holds the teddy whichever character was
  // chosen.
  EXPECT_EQ(SpriteOf(fm.charBtns[3].Parent().FindChild("Body")), "fight_teddy_body");
}

INSTANTIATE_TEST_SUITE_P(Chosen, FightCastTest, ::testing::Values(0, 1, 2, 3));

TEST(FightCastFriendsTest, AChoiceOutsideTheCastLeavesTheFirstCharacters) {
  // Neither -1 nor 9 matches a character from 0 to 3, so nobody is skipped and the first three are
  // taken.
  EXPECT_EQ(FightCast::Friends(-1, 4, 3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(FightCast::Friends(9, 4, 3), (std::vector<int>{0, 1, 2}));
  // Five friends are asked for, but a cast of four without character 1 has only three left, so the
  // list comes out shorter and is not padded.
  EXPECT_EQ(FightCast::Friends(1, 4, 5), (std::vector<int>{0, 2, 3}));
}

}  // namespace

// The chosen friend's pictures on the spa scene's face, and a choice with no picture.
#include "game/core/CharacterPicture.h"

#include <gtest/gtest.h>

#include "tests/support/SpaScene.h"

using namespace game;

namespace {

class CharacterPictureTest : public testing_support::SpaScene, public ::testing::WithParamInterface<int> {};

TEST_P(CharacterPictureTest, AFriendWithoutAPictureKeepsWhatTheSceneGave) {
  // The choice must be set before the scene starts, as the pictures are expected to be settled by
  // the end of Start().
  CommonManager::curCharacter = GetParam();
  ASSERT_TRUE(Start());
  EXPECT_EQ(SpriteOf("Face"), "char3_face");
  EXPECT_EQ(SpriteOf("Eyes/Open"), "char3_face_eyes_open");
  Obj("Card4").SetActive(true);
  EXPECT_EQ(Card(4).Cover().Name(), "spa_cover_face_3");
}

// These two values lie just below and just above the friends 0 to 3.
INSTANTIATE_TEST_SUITE_P(OutOfRange, CharacterPictureTest, ::testing::Values(-1, 4));

TEST_F(CharacterPictureTest, ApplyingAgainFollowsANewChoice) {
  ASSERT_TRUE(Start());
  CommonManager::curCharacter = 0;
  // The scene is already running, so the new choice shows once Apply is called again.
  ASSERT_TRUE(Play("call Face:CharacterPicture.Apply\n"));
  EXPECT_EQ(SpriteOf("Face"), "char0_face");
}

}  // namespace

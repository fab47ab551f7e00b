// Touches answer: the friends on the title hop and giggle when tapped, and the friend
// picked on the character choice does a little happy bounce while she steps forward.
#include "game/core/HappyHop.h"

#include "game/core/AudioManager.h"
#include "platform/media/AudioSource.h"
#include "tests/support/SewingScene.h"

using namespace game;

namespace {

class HappyHopTest : public testing_support::SewingScene {};

TEST_F(HappyHopTest, ATappedFriendOnTheTitleHopsGigglesAndLandsWhereSheStood) {
  // Through the splash, which brings the sound player.
  ASSERT_TRUE(Play("start Boot\nwait 2.2\nexpect scene Home\n"));
  const platform::Vec3 ground = LocalPos("Canvas/Friends/Char1");
  ASSERT_TRUE(Play("tap Canvas/Friends/Char1\nwait 0.2\n"));
  EXPECT_GT(LocalPos("Canvas/Friends/Char1").y, ground.y + 20) << "up in the air";
  auto& player = Get<AudioManager>("SoundPlayer");
  EXPECT_TRUE(player.specialSrc1->IsPlaying()) << "the giggle";
  ASSERT_TRUE(Play("wait 0.4\n"));
  EXPECT_EQ(LocalPos("Canvas/Friends/Char1"), ground);
  EXPECT_FALSE(Get<HappyHop>("Canvas/Friends/Char1").isHopping);
}

TEST_F(HappyHopTest, ThePickedFriendBouncesAndStillEndsAtHerPickedScale) {
  ASSERT_TRUE(Play("start Characters\nwait 0.5\n"));
  const platform::Vec3 ground = LocalPos("Canvas/Friends/Char2");
  ASSERT_TRUE(Play("tap Char2\nwait 0.15\n"));
  EXPECT_GT(LocalPos("Canvas/Friends/Char2").y, ground.y + 10);
  ASSERT_TRUE(Play("tap Char0\nwait 0.8\n"));
  EXPECT_EQ(LocalPos("Canvas/Friends/Char2"), ground);
  EXPECT_EQ(LocalPos("Canvas/Friends/Char0").y, ground.y);
  EXPECT_FLOAT_EQ(Scale("Canvas/Friends/Char0").x, 0.85f);
  EXPECT_FLOAT_EQ(Scale("Canvas/Friends/Char2").x, 0.75f);
}

}  // namespace

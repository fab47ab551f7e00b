// Every level has a way home: the house in the top-left corner leads to the mode menu
// through the scene's settings corner, with its click.
#include "game/core/HomeButton.h"

#include "game/core/AudioManager.h"
#include "platform/media/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/SewingScene.h"

using namespace game;

namespace {

class HomeButtonTest : public testing_support::SewingScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(HomeButtonTest, TheHouseInTheTopLeftCornerLeadsToTheModeMenu) {
  ASSERT_TRUE(Play(std::string("start ") + GetParam() + "\nwait 0.5\n"));
  // In the corner, clear of the play: its centre within 150 layout units of the top left.
  platform::Camera* cam = platform::Camera::Main();
  ASSERT_NE(cam, nullptr);
  const platform::Vec3 at = cam->WorldToScreenPoint(Pos("HomeCorner"));
  EXPECT_LT(at.x, 150.0f);
  EXPECT_GT(at.y, cam->ScreenHeight() - 150.0f);

  ASSERT_TRUE(Play("tap HomeCorner\n"));
  EXPECT_TRUE(Get<AudioManager>("SoundPlayer").btnClickSrc->IsPlaying()) << "the click at once";
  ASSERT_TRUE(Play("wait 0.4\n"));
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Modes");
}

INSTANTIATE_TEST_SUITE_P(Levels, HomeButtonTest, ::testing::Values("Sewing", "Shampoo"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

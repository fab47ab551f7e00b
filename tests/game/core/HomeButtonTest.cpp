// Every level has a way home: the house at the top left (in the corner, or beside the
// list panel that fills the left edge) leads to the mode menu through the scene's
// settings corner, with its click.
#include "game/core/HomeButton.h"

#include <cmath>
#include <ostream>

#include "game/core/AudioManager.h"
#include "platform/media/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/SewingScene.h"

using namespace game;

namespace {

struct Level {
  const char* scene;
  float maxX;  // how far from the left edge the house's centre may lie
};
void PrintTo(const Level& level, std::ostream* os) { *os << level.scene; }

class HomeButtonTest : public testing_support::SewingScene, public ::testing::WithParamInterface<Level> {};

TEST_P(HomeButtonTest, TheHouseAtTheTopLeftLeadsToTheModeMenu) {
  ASSERT_TRUE(Play(std::string("start ") + GetParam().scene + "\nwait 0.5\n"));
  // At the top left, clear of the play: its centre within 150 units of the top.
  platform::Camera* cam = platform::Camera::Main();
  ASSERT_NE(cam, nullptr);
  const platform::Vec3 at = cam->WorldToScreenPoint(Pos("HomeCorner"));
  EXPECT_LT(at.x, GetParam().maxX);
  EXPECT_GT(at.y, cam->ScreenHeight() - 150.0f);
  // Clear of the house-ad tile a level shows at its end, at the left (240 x 200 units).
  if (platform::SceneObject ad = platform::SceneObject::Find("housead300x250")) {
    const platform::Vec3 tile = cam->WorldToScreenPoint(Pos("housead300x250"));
    const float unit = cam->ScreenHeight() / 720.0f;
    EXPECT_TRUE(std::abs(at.x - tile.x) > (65 + 120) * unit || std::abs(at.y - tile.y) > (65 + 100) * unit)
        << "the house overlaps the house-ad tile";
  }

  ASSERT_TRUE(Play("tap HomeCorner\n"));
  EXPECT_TRUE(Get<AudioManager>("SoundPlayer").btnClickSrc->IsPlaying()) << "the click at once";
  ASSERT_TRUE(Play("wait 0.4\n"));
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Modes");
}

INSTANTIATE_TEST_SUITE_P(Levels, HomeButtonTest,
                         ::testing::Values(Level{"Sewing", 150}, Level{"Decorate", 150}, Level{"Spa", 150},
                                           Level{"Shampoo", 150}, Level{"Money", 150}, Level{"PillowFight", 150},
                                           Level{"Dream", 150}, Level{"Dressup", 400}, Level{"Makeup", 400},
                                           Level{"Decor", 400}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace

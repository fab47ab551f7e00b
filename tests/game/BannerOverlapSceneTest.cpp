// Ads never sit on the game: in every scene that asks for a banner, nothing a child can
// touch lies under it, on any screen shape, counting buttons that show up later.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game/ads/BannerActivate.h"
#include "platform/input/PointerHandler.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ads/BannerOverlap.h"
#include "tests/support/GameEngine.h"

using namespace game;

namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 1280, 720}, {"20:9", 1600, 720}, {"16:10", 1280, 800}, {"4:3", 1024, 768}};

std::vector<std::string> BuildList() {
  testing_support::GameEngine game;
  return game->Scenes().BuildList();
}

class BannerOverlapSceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BannerOverlapSceneTest, NothingTouchableLiesUnderItsBanner) {
  for (const Shape& shape : kShapes) {
    testing_support::GameEngine game(shape.width, shape.height);
    if (!std::filesystem::exists(game->Assets().ScenePath(GetParam()))) GTEST_SKIP() << "no scene file yet";
    ASSERT_TRUE(game->Scenes().LoadNow(GetParam()));
    game->RunFrames(2);
    const BannerActivate* banner = nullptr;
    for (auto* b : platform::SceneObject::FindObjectsOfType<BannerActivate>())
      if (b->AdShow) banner = b;
    if (!banner) GTEST_SKIP() << "no banner in this scene";
    // Buttons that a scene shows later (the next button after a pick) count too.
    for (auto* c : platform::SceneObject::FindObjectsOfType<platform::Component>(true))
      if (dynamic_cast<platform::PointerHandler*>(c)) c->Object().SetActive(true);
    game->RunFrames(90);
    platform::Camera* cam = platform::Camera::Main();
    ASSERT_NE(cam, nullptr);
    const auto edge = banner->position == BannerPosition::Bottom ? platform::ads::AdPosition::Bottom
                                                                 : platform::ads::AdPosition::Top;
    const platform::Rect area =
        platform::ads::BannerOverlap::SmartBannerPixels(edge, cam->ScreenWidth(), cam->ScreenHeight());
    for (const auto& o : platform::ads::BannerOverlap::Under(platform::DrawList::Build(cam), *cam, area))
      ADD_FAILURE() << shape.name << ": '" << o.Path() << "' lies under the banner";
  }
}

INSTANTIATE_TEST_SUITE_P(BuildList, BannerOverlapSceneTest, ::testing::ValuesIn(BuildList()),
                         [](const auto& info) { return info.param; });

}  // namespace

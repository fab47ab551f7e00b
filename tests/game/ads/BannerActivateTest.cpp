/*
 * Loads scenes holding a BannerActivate component and checks which banner strip the simulated ad
 * screen shows afterwards. One handler, started before the loop, serves all the cases, so each
 * scene acts on what the scene before left behind. Loads are answered in Deliver, which therefore
 * follows each request before the screen is read.
 */
#include "game/ads/BannerActivate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/ads/BannerView.h"
#include "tests/game/ads/MediationFixture.h"

using namespace game;
using platform::ads::AdKind;
using platform::ads::AdPosition;

namespace {

// position: a JSON value, the member's name or its number.
std::string BannerObject(bool show, const char* position) {
  // The position is spliced in unquoted, so a case can give a quoted name or a bare number such as
  // 1.
  return std::string(R"({ "name": "Banner", "components": [ { "type": "BannerActivate", "AdShow": )") +
         (show ? "true" : "false") + R"(, "position": )" + position + " } ] }";
}

class BannerActivateTest : public ads_test::MediationFixture {};

TEST_F(BannerActivateTest, EachSceneAsksTheLiveHandlerForItsBannerOrRemovesIt) {
  struct Case {
    const char* name;
    bool show;
    const char* position;
    std::optional<AdPosition> expected;  // none: no banner
  };
  const std::vector<Case> cases = {
      {"menu, bottom", true, R"("Bottom")", AdPosition::Bottom},
      {"menu, top", true, R"("Top")", AdPosition::Top},
      {"level", false, R"("Bottom")", std::nullopt},
      {"bottom by number", true, "1", AdPosition::Bottom},
      {"top by number", true, "0", AdPosition::Top},
  };
  StartHandler();
  Deliver();
  int scene = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts with a banner up, left by the scene before.
    Vesk_MediationHandler::Instance->RequestBanner("TOP");
    Deliver();
    // The counter gives each case its own scene file, from Scene1 to Scene5.
    StartScene("Scene" + std::to_string(++scene), {BannerObject(c.show, c.position)});
    Deliver();
    auto strips = ads.Screen().State().banners;
    if (!c.expected) {
      EXPECT_TRUE(strips.empty());
      EXPECT_FALSE(Vesk_MediationHandler::Instance->bannerView);
    } else {
      // Exactly one strip means the top banner put up beforehand was replaced, not joined by a
      // second.
      ASSERT_EQ(strips.size(), 1u);
      EXPECT_EQ(strips[0].position, *c.expected);
    }
  }
}

TEST_F(BannerActivateTest, WithoutAHandlerNothingHappens) {
  std::size_t mark = platform::Log::Mark();
  StartScene("Home", {BannerObject(true, R"("Bottom")")});
  Deliver();
  EXPECT_TRUE(ads.Loads().empty());
  EXPECT_TRUE(ads.Screen().State().banners.empty());
  for (const auto& line : platform::Log::LinesSince(mark)) EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

}  // namespace

/*
 * Checks what the simulated screen shows and which touches it takes. Banners and full-screen ads
 * are loaded, answered through AdTestMode and then read back from a snapshot of the screen's
 * state. Coordinates are layout units with y growing upwards from the bottom edge; the layout is
 * 1280 by 720 at 16:9 and grows in width or height for other shapes. Tap reports whether an ad
 * took the touch, and a full-screen ad takes them ahead of the banners.
 */
#include "platform/services/ads/AdScreen.h"

#include <gtest/gtest.h>

#include "platform/services/ads/AdRequestBuilder.h"
#include "platform/services/ads/AdTestMode.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedVideoAd.h"

using platform::Rect;
using platform::ads::AdKind;
using platform::ads::AdPosition;
using platform::ads::AdRequest;
using platform::ads::AdRequestBuilder;
using platform::ads::AdScreen;
using platform::ads::AdSize;
using platform::ads::AdTestMode;
using platform::ads::BannerView;
using platform::ads::InterstitialAd;
using platform::ads::RewardedVideoAd;

namespace {

class AdScreenTest : public ::testing::Test {
 protected:
  // Loads a banner and returns where its strip was drawn. The view is local, so its strip goes
  // away on return and the next call again finds exactly one. An ASSERT cannot be used in a
  // function that returns a value, so the empty list is handled by hand instead of being indexed.
  Rect StripOf(AdSize size, AdPosition position) {
    BannerView view("unit", size, position);
    view.LoadAd(AdRequest());
    ads.ResolveAndFlush();
    auto state = ads.Screen().State();
    EXPECT_EQ(state.banners.size(), 1u);
    return state.banners.empty() ? Rect{} : state.banners[0].rect;
  }
  AdTestMode ads;
};

TEST_F(AdScreenTest, SmartBannerSpansTheScreenWidthAtItsEdgeWithAHeightForTheDevice) {
  struct Case {
    const char* name;
    float aspect;
    AdPosition position;
    Rect expected;
  };
  // The top strips follow from the layout height: at 16:9 it is 720, so y is 720 - 50 = 670; at
  // 16:10 it is 1280 / 1.6 = 800, so y is 800 - 90 = 710. At 2:1 the height stays 720 and the
  // width becomes 1440.
  const std::vector<Case> cases = {
      {"16:9 phone, bottom", 16.0f / 9.0f, AdPosition::Bottom, {0, 0, 1280, 50}},
      {"16:9 phone, top", 16.0f / 9.0f, AdPosition::Top, {0, 670, 1280, 50}},
      {"2:1 phone", 2.0f, AdPosition::Bottom, {0, 0, 1440, 50}},
      // Narrower than 16:9 the layout keeps its 1280 width and grows in height.
      {"16:10 tablet", 1.6f, AdPosition::Top, {0, 710, 1280, 90}},
      {"4:3 tablet", 4.0f / 3.0f, AdPosition::Bottom, {0, 0, 1280, 90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The shape has to be set before the banner is loaded and measured; it stays in force until
    // the next case.
    ads.Screen().SetScreenAspect(c.aspect);
    Rect r = StripOf(AdSize::SmartBanner(), c.position);
    EXPECT_FLOAT_EQ(r.x, c.expected.x);
    EXPECT_FLOAT_EQ(r.y, c.expected.y);
    EXPECT_FLOAT_EQ(r.width, c.expected.width);
    EXPECT_FLOAT_EQ(r.height, c.expected.height);
  }
}

TEST_F(AdScreenTest, FixedSizeBannerIsCentredAtItsEdge) {
  // Centring leaves half of the spare width on the left: (1280 - 320) / 2 = 480, and (1280 - 728)
  // / 2 = 276 in the next line.
  EXPECT_EQ(StripOf(AdSize::Banner(), AdPosition::Top), (Rect{480, 670, 320, 50}));
  EXPECT_EQ(StripOf(AdSize::Leaderboard(), AdPosition::Bottom), (Rect{276, 0, 728, 90}));
}

TEST_F(AdScreenTest, FullScreenAdCoversEverythingWithALargeCloseButtonInTheTopRightCorner) {
  ads.Screen().SetScreenAspect(2.0f);
  InterstitialAd ad("unit");
  ad.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  ASSERT_TRUE(ad.Show());
  auto state = ads.Screen().State();
  ASSERT_TRUE(state.overlay);
  const auto& o = *state.overlay;
  EXPECT_EQ(o.kind, AdKind::Interstitial);
  EXPECT_EQ(o.area, (Rect{0, 0, 1440, 720}));
  // The button must be at least 96 units each way and lie wholly inside the top right 200 by 200
  // corner, so x starts at 1240 or later and y at 520 or later. Its exact place is left open.
  EXPECT_GE(o.closeButton.width, 96);
  EXPECT_GE(o.closeButton.height, 96);
  EXPECT_LE(o.closeButton.x + o.closeButton.width, 1440);
  EXPECT_GE(o.closeButton.x, 1440 - 200);
  EXPECT_LE(o.closeButton.y + o.closeButton.height, 720);
  EXPECT_GE(o.closeButton.y, 720 - 200);
  EXPECT_EQ(o.picture, AdScreen::kInterstitialPicture);
  EXPECT_EQ(o.caption, "Ad");
  EXPECT_TRUE(state.CoversScreen());
  EXPECT_TRUE(ads.Screen().CoversScreen());
}

TEST_F(AdScreenTest, WhileCoveredEveryTouchGoesToTheAdAndNoneToABannerBeneath) {
  BannerView banner("b", AdSize::SmartBanner(), AdPosition::Bottom);
  std::vector<std::string> bannerEvents;
  banner.OnAdOpening().Add([&] { bannerEvents.push_back("opening"); });
  banner.LoadAd(AdRequest());
  RewardedVideoAd::Instance().LoadAd(AdRequest(), "v");
  ads.ResolveAndFlush();
  ASSERT_TRUE(RewardedVideoAd::Instance().Show());
  // The first point would hit the banner if nothing covered it, and the last lies outside the
  // layout altogether. The video takes all four and none of them closes it.
  for (auto [x, y] : {std::pair{640.0f, 25.0f}, {0.0f, 0.0f}, {640.0f, 360.0f}, {-50.0f, 900.0f}})
    EXPECT_TRUE(ads.Screen().Tap(x, y));
  ads.Flush();
  EXPECT_TRUE(bannerEvents.empty());
  EXPECT_TRUE(ads.Screen().CoversScreen());
}

TEST_F(AdScreenTest, ATestRequestGetsTestAdCaptions) {
  AdRequest test = AdRequestBuilder().AddTestDevice(std::string(AdRequest::kSimulatorDeviceId)).Build();
  AdRequest other = AdRequestBuilder().AddTestDevice("0123456789ABCDEF").Build();
  BannerView a("a", AdSize::SmartBanner(), AdPosition::Bottom);
  BannerView b("b", AdSize::SmartBanner(), AdPosition::Top);
  a.LoadAd(test);
  b.LoadAd(other);
  RewardedVideoAd::Instance().LoadAd(test, "v");
  ads.ResolveAndFlush();
  ASSERT_TRUE(RewardedVideoAd::Instance().Show());
  auto state = ads.Screen().State();
  // Banners stay in the state while a full-screen ad covers them, here in the order the views were
  // made. The caption follows the request of the ad itself, so the two can differ side by side.
  ASSERT_EQ(state.banners.size(), 2u);
  EXPECT_EQ(state.banners[0].caption, "Test Ad");
  EXPECT_EQ(state.banners[1].caption, "Ad");
  EXPECT_EQ(state.overlay.value().caption, "Test Ad");
  EXPECT_EQ(state.overlay.value().picture, AdScreen::kVideoPicture);
}

TEST_F(AdScreenTest, NoAdOnScreenTakesNoTouch) {
  EXPECT_FALSE(ads.Screen().Tap(640, 25));
  EXPECT_FALSE(ads.Screen().CoversScreen());
  EXPECT_TRUE(ads.Screen().State().banners.empty());
}

}  // namespace

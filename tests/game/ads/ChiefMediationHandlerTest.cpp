/*
 * Runs ChiefMediationHandler in a small scene against the simulated ad network and checks the
 * requests it sends, where its banner sits and when it loads again. StartChief loads the scene,
 * whose start already asks for a video and an interstitial. Deliver then answers those loads, so a
 * test calls it before showing an ad.
 */
#include "game/ads/ChiefMediationHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "tests/game/ads/MediationFixture.h"

using namespace game;
using platform::Log;
using platform::ads::AdKind;
using platform::ads::AdOutcome;
using platform::ads::AdPosition;

namespace {

class ChiefMediationHandlerTest : public ads_test::MediationFixture {
 protected:
  ChiefMediationHandler& StartChief() {
    StartScene("AdTest", {R"({ "name": "Chief", "components": [ { "type": "ChiefMediationHandler",
        "Android_App_id": "app-1", "Android_Banner_id": "banner-1",
        "Android_Interstitial_id": "inter-1", "Android_RewardVideo_id": "video-1" } ] })"});
    ChiefMediationHandler* h = ChiefMediationHandler::Instance.Get();
    if (!h) ADD_FAILURE() << "no handler";
    return *h;
  }
};

TEST_F(ChiefMediationHandlerTest, TheDetailedRequestIsStillChildDirected) {
  auto& h = StartChief();
  Deliver();
  h.RequestBanner();
  const auto loads = ads.Loads();
  // An empty list would let the loop below pass without checking a single request.
  ASSERT_FALSE(loads.empty());
  for (const auto& l : loads) {
    SCOPED_TRACE(l.adUnitId);
    EXPECT_EQ(l.request.ChildDirected(), std::optional<bool>(true));
    EXPECT_EQ(l.request.TestDevices(), (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_EQ(l.request.Keywords(), (std::vector<std::string>{"game"}));
    EXPECT_EQ(l.request.Extras(), (std::map<std::string, std::string>{{"color_bg", "9B30FF"}, {"npa", "1"}}));
  }
  // The banner id is a fixed empty text, whatever the scene says.
  EXPECT_EQ(LoadsOf(AdKind::Banner).back().adUnitId, "");
}

TEST_F(ChiefMediationHandlerTest, TheBannerIsAtTheTopAndStaysWhenAFullScreenAdShows) {
  auto& h = StartChief();
  Deliver();
  h.RequestBanner();
  Deliver();
  ASSERT_TRUE(h.bannerView);
  EXPECT_EQ(h.bannerView->Position(), AdPosition::Top);
  h.ShowInterstitial();
  ASSERT_TRUE(ads.Screen().State().overlay);
  EXPECT_TRUE(h.bannerView);
}

TEST_F(ChiefMediationHandlerTest, AClosedVideoAsksForTheNextAndFailedInterstitialsAreNotRetried) {
  auto& h = StartChief();
  // Outcomes are used up in the order of the requests, so the video is filled and the interstitial
  // fails.
  ads.ScriptNext({AdOutcome::Fill(), AdOutcome::Fail("none")});  // the video, the interstitial
  Deliver();
  // One recorded interstitial load with nothing pending shows that the failure led to no second
  // request.
  EXPECT_EQ(LoadsOf(AdKind::Interstitial).size(), 1u);
  EXPECT_EQ(ads.PendingLoads(), 0u);
  // Counted before the video is shown, so the one extra load at the end can come just from its
  // closing.
  const std::size_t videoLoads = LoadsOf(AdKind::RewardedVideo).size();
  h.ShowRewardBasedVideo();
  TapClose();
  Settle();
  EXPECT_EQ(LoadsOf(AdKind::RewardedVideo).size(), videoLoads + 1);
}

TEST_F(ChiefMediationHandlerTest, ItLivesBesideTheGamesHandlerWithoutTakingItsPlace) {
  StartScene("Boot", {ads_test::HandlerObject(),
                      R"({ "name": "Chief", "components": [ { "type": "ChiefMediationHandler" } ] })"});
  EXPECT_TRUE(Vesk_MediationHandler::Instance);
  EXPECT_TRUE(ChiefMediationHandler::Instance);
  // Both pointers are cast to the shared base so that they can be compared; they must be two
  // separate objects.
  EXPECT_NE(static_cast<MediationHandlerCore*>(Vesk_MediationHandler::Instance.Get()),
            static_cast<MediationHandlerCore*>(ChiefMediationHandler::Instance.Get()));
}

}  // namespace

/*
 * Checks the test harness the other ad tests rely on. While an AdTestMode lives, loads wait until
 * they are resolved, oldest first, with outcomes taken from a script and then from the fill rate.
 * Loads are also recorded for inspection. Creating one resets the shared network and video, and a
 * second one cannot exist beside it.
 */
#include "platform/services/ads/AdTestMode.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdRequestBuilder.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedVideoAd.h"

using platform::ads::AdKind;
using platform::ads::AdNetwork;
using platform::ads::AdOutcome;
using platform::ads::AdPosition;
using platform::ads::AdRequest;
using platform::ads::AdRequestBuilder;
using platform::ads::AdSize;
using platform::ads::AdTestMode;
using platform::ads::BannerView;
using platform::ads::InterstitialAd;
using platform::ads::RewardedVideoAd;

namespace {

TEST(AdTestModeTest, ResolvesOldestFirstWithTheScriptInOrder) {
  AdTestMode ads;
  InterstitialAd first("first"), second("second"), third("third");
  std::vector<std::string> order;  // read after Flush only
  first.OnAdLoaded().Add([&] { order.push_back("first"); });
  second.OnAdFailedToLoad().Add([&](const std::string& m) { order.push_back("second:" + m); });
  third.OnAdLoaded().Add([&] { order.push_back("third"); });
  // Two outcomes for three loads: the first fills, the second fails with the default message, and
  // the third is left without a script entry.
  ads.ScriptNext({AdOutcome::Fill(), AdOutcome::Fail()});
  first.LoadAd(AdRequest());
  second.LoadAd(AdRequest());
  third.LoadAd(AdRequest());

  // Answers at most two loads and returns how many it answered, which leaves the third pending.
  EXPECT_EQ(ads.ResolvePending(2), 2u);
  ads.Flush();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second:No fill"}));
  EXPECT_EQ(ads.PendingLoads(), 1u);
  EXPECT_FALSE(third.IsLoaded());
  EXPECT_EQ(ads.ResolveAndFlush(), 1u);  // the script is used up: the fill rate (1) decides
  EXPECT_TRUE(third.IsLoaded());
}

TEST(AdTestModeTest, RecordsEveryLoadWithItsUnitAndRequest) {
  AdTestMode ads;
  AdRequest detailed = AdRequestBuilder().AddKeyword("game").TagForChildDirectedTreatment(true).Build();
  BannerView banner("banner-unit", AdSize::SmartBanner(), AdPosition::Top);
  banner.LoadAd(AdRequest());
  RewardedVideoAd::Instance().LoadAd(detailed, "video-unit");
  // Nothing has been resolved yet, so loads are recorded when they are made, in call order.
  auto loads = ads.Loads();
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].kind, AdKind::Banner);
  EXPECT_EQ(loads[0].adUnitId, "banner-unit");
  EXPECT_TRUE(loads[0].request.IsEmpty());
  EXPECT_EQ(loads[1].kind, AdKind::RewardedVideo);
  EXPECT_EQ(loads[1].adUnitId, "video-unit");
  EXPECT_EQ(loads[1].request, detailed);
}

TEST(AdTestModeTest, EachTestModeStartsFromAFreshNetwork) {
  int calls = 0;
  {
    // This block leaves as much behind as it can: an initialized network, a listener, a video on
    // screen, an unused scripted failure and a load never answered. The mode made after it must
    // see none of that.
    AdTestMode ads;
    AdNetwork::Instance().Initialize("app-id");
    RewardedVideoAd::Instance().OnAdLoaded().Add([&] { ++calls; });
    RewardedVideoAd::Instance().LoadAd(AdRequest(), "v");
    ads.ResolveAndFlush();
    ASSERT_TRUE(RewardedVideoAd::Instance().Show());
    ads.ScriptNext(AdOutcome::Fail());
    InterstitialAd left("left");
    left.LoadAd(AdRequest());  // left pending
  }
  AdTestMode ads;
  EXPECT_FALSE(AdNetwork::Instance().IsInitialized());
  EXPECT_FALSE(RewardedVideoAd::Instance().IsLoaded());
  EXPECT_EQ(RewardedVideoAd::Instance().OnAdLoaded().Count(), 0u);
  EXPECT_FALSE(ads.Screen().CoversScreen());
  EXPECT_EQ(ads.PendingLoads(), 0u);
  EXPECT_TRUE(ads.Loads().empty());
  InterstitialAd fresh("fresh");
  fresh.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  EXPECT_TRUE(fresh.IsLoaded());  // the old script is gone
  // Counts the one fill inside the block; the listener was dropped along with the rest.
  EXPECT_EQ(calls, 1);
}

TEST(AdTestModeTest, OnlyOneAtATime) {
  AdTestMode ads;
  EXPECT_TRUE(AdNetwork::Instance().InTestMode());
  // The constructor throws, so no second object exists whose destructor could end the first one's
  // mode, which is still on afterwards.
  EXPECT_THROW(AdTestMode second, std::logic_error);
  EXPECT_TRUE(AdNetwork::Instance().InTestMode());
}

}  // namespace

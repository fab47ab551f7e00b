/*
 * Checks that NullAdNetwork answers preloads and shows with a matching failure event raised inside
 * the call, and that banner calls and Init raise nothing. A table pairs each call with the events
 * it should cause, and a recorder on all events catches extra ones. A second test covers the
 * availability queries.
 */
#include "kit/ads/NullAdNetwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/kit/ads/AllEvents.h"

namespace {

using Oskavel::Ads::Api::NullAdNetwork;
using Strings = std::vector<std::string>;

TEST(NullAdNetworkTest, ReportsEveryPreloadAndShowAsFailedAtOnceAndNothingElse) {
  struct Row {
    const char* what;
    std::function<void(NullAdNetwork&)> call;
    Strings raised;
  };
  // The recorder joins event name and message with a colon, so the part after it is the text the
  // network passes when raising.
  const Strings interstitialFetch{"OnInterstitialAdFetchFailed:NullAdNetwork"};
  const Strings interstitialShow{"OnInterstitialAdShowFailed:NullAdNetwork"};
  const Strings rewardedFetch{"OnRewardedVideoAdFetchFailed:NullAdNetwork"};
  const Strings rewardedShow{"OnRewardedVideoAdShowFailed:NullAdNetwork"};
  // Tagged and untagged forms expect the same result: the tag changes neither the event nor its
  // message.
  const Row rows[] = {
      {"PreloadInterstitialAd()", [](NullAdNetwork& n) { n.PreloadInterstitialAd(); }, interstitialFetch},
      {"PreloadInterstitialAd(tag)", [](NullAdNetwork& n) { n.PreloadInterstitialAd("menu"); }, interstitialFetch},
      {"ShowInterstitialAd()", [](NullAdNetwork& n) { n.ShowInterstitialAd(); }, interstitialShow},
      {"ShowInterstitialAd(tag)", [](NullAdNetwork& n) { n.ShowInterstitialAd("menu"); }, interstitialShow},
      {"PreloadRewardedVideoAd()", [](NullAdNetwork& n) { n.PreloadRewardedVideoAd(); }, rewardedFetch},
      {"PreloadRewardedVideoAd(tag)", [](NullAdNetwork& n) { n.PreloadRewardedVideoAd("shop"); }, rewardedFetch},
      {"ShowRewardedVideoAds()", [](NullAdNetwork& n) { n.ShowRewardedVideoAds(); }, rewardedShow},
      {"ShowRewardedVideoAds(tag)", [](NullAdNetwork& n) { n.ShowRewardedVideoAds("shop"); }, rewardedShow},
      {"ShowBannerAd()", [](NullAdNetwork& n) { n.ShowBannerAd(); }, {}},
      {"HideBannerAd()", [](NullAdNetwork& n) { n.HideBannerAd(); }, {}},
      {"DestroyBannerAd()", [](NullAdNetwork& n) { n.DestroyBannerAd(); }, {}},
      {"Init",
       [](NullAdNetwork& n) {
         n.Init(std::vector<std::any>{1, 2});
       },
       {}},
  };
  // All rows share one network, so each failure event is raised more than once:
  // PreloadInterstitialAd() and its tagged form both report. The network itself does not stop
  // after the first failure.
  NullAdNetwork network;
  ads_test::AllEvents events(network);
  for (const auto& row : rows) {
    row.call(network);
    // Comparing the whole list fails on a missing event as well as on an additional one.
    EXPECT_EQ(events.Take(), row.raised) << row.what;
  }
}

TEST(NullAdNetworkTest, NothingIsEverAvailable) {
  NullAdNetwork network;
  // The identifier is "Null", while the failure messages above carry "NullAdNetwork"; the two
  // texts are not interchangeable.
  EXPECT_EQ(network.Identifier(), "Null");
  EXPECT_FALSE(network.IsInterstitialAdAvailable());
  EXPECT_FALSE(network.IsInterstitialAdAvailable("menu"));
  EXPECT_FALSE(network.IsRewardedVideoAvailable());
  EXPECT_FALSE(network.IsRewardedVideoAvailable("shop"));
  EXPECT_FALSE(network.IsBannerAdAvailable());
}

}  // namespace

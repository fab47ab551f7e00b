/*
 * Checks an interstitial from load through show to close, and what happens when calls come in the
 * wrong order. A load has to be answered before Show succeeds; showing uses the ad up and covers
 * the screen until the close button is tapped or the ad is destroyed. Some tests bring in the
 * rewarded video, which shares the one full-screen place. Events are journalled on the network's
 * thread and read after a flush.
 */
#include "platform/services/ads/InterstitialAd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdTestMode.h"
#include "platform/services/ads/RewardedVideoAd.h"
#include "tests/platform/services/ads/AdJournal.h"

using platform::ads::AdOutcome;
using platform::ads::AdRequest;
using platform::ads::AdSimulationConfig;
using platform::ads::AdTestMode;
using platform::ads::InterstitialAd;
using platform::ads::RewardedVideoAd;
using Entries = std::vector<std::string>;

namespace {

class InterstitialAdTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.AttachCommon(ad); }
  // Needs a full-screen ad to be up, as value throws without one. One unit in from the button's
  // corner is enough to hit it, and the flush lets the closed event reach the journal.
  void TapClose() {
    auto b = ads.Screen().State().overlay.value().closeButton;
    EXPECT_TRUE(ads.Screen().Tap(b.x + 1, b.y + 1));
    ads.Flush();
  }

  // The journal comes first so that it is destroyed last, after the ad whose listeners write to
  // it.
  ads_testing::AdJournal journal;
  AdTestMode ads;
  InterstitialAd ad{"interstitial-unit"};
};

// Both full-screen kinds answer is-loaded the same way.
struct FullScreenCase {
  const char* name;
  std::function<void()> load;
  std::function<bool()> isLoaded;
};

TEST_F(InterstitialAdTest, IsLoadedOnlyOnceTheLoadHasFilled) {
  RewardedVideoAd& video = RewardedVideoAd::Instance();
  std::vector<FullScreenCase> cases = {
      {"interstitial", [&] { ad.LoadAd(AdRequest()); }, [&] { return ad.IsLoaded(); }},
      {"rewarded video", [&] { video.LoadAd(AdRequest(), "v"); }, [&] { return video.IsLoaded(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each kind goes through not loaded, pending and filled, and answers true in the last state
    // alone.
    EXPECT_FALSE(c.isLoaded());
    c.load();
    EXPECT_FALSE(c.isLoaded());  // the network has not answered yet
    ads.ResolveAndFlush();
    EXPECT_TRUE(c.isLoaded());
  }
}

TEST_F(InterstitialAdTest, ShowCoversTheScreenUntilClosedAndUsesTheAdUp) {
  ad.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  ASSERT_TRUE(ad.Show());
  EXPECT_TRUE(ads.Screen().CoversScreen());
  // The ad is used up as soon as it is shown, not when it is closed.
  EXPECT_FALSE(ad.IsLoaded());
  EXPECT_TRUE(ads.Screen().Tap(640, 360));  // the body: leaves the app, stays up
  ads.Flush();
  EXPECT_TRUE(ads.Screen().CoversScreen());
  TapClose();
  EXPECT_FALSE(ads.Screen().CoversScreen());
  EXPECT_EQ(journal.Entries(), (Entries{"loaded", "opening", "left", "closed"}));
  EXPECT_FALSE(ad.Show());  // shown once
}

TEST_F(InterstitialAdTest, ShowWithoutALoadRaisesNoEventAndShowsNothing) {
  auto mark = platform::Log::Mark();
  EXPECT_FALSE(ad.Show());
  ads.Flush();
  EXPECT_TRUE(journal.Entries().empty());
  EXPECT_FALSE(ads.Screen().CoversScreen());
  auto lines = platform::Log::LinesSince(mark);
  // A refused show is reported in the log and by the return value, not through the failed-to-load
  // event.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Ads: interstitial 'interstitial-unit' is not loaded; show ignored");
}

TEST_F(InterstitialAdTest, ShowWhileAnotherAdCoversTheScreenIsRefusedAndKeepsTheAd) {
  RewardedVideoAd& video = RewardedVideoAd::Instance();
  video.LoadAd(AdRequest(), "v");
  ad.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  ASSERT_TRUE(video.Show());
  EXPECT_FALSE(ad.Show());
  // A refused show does not use up the fill, so the ad can be shown later.
  EXPECT_TRUE(ad.IsLoaded());
  EXPECT_EQ(ads.Screen().State().overlay.value().kind, platform::ads::AdKind::RewardedVideo);
}

TEST_F(InterstitialAdTest, FailedLoadCarriesTheConfiguredOrScriptedMessage) {
  struct Case {
    const char* name;
    double fillRate;
    std::vector<AdOutcome> script;
    std::string expected;
  };
  // A scripted outcome wins over the fill rate: the first two cases fail although the rate is 1. A
  // scripted failure without its own text takes the configured message, here 'Out of ads'.
  const std::vector<Case> cases = {
      {"scripted failure without a message", 1, {AdOutcome::Fail()}, "failed:Out of ads"},
      {"scripted message", 1, {AdOutcome::Fail("Timeout")}, "failed:Timeout"},
      {"fill rate 0, nothing scripted", 0, {}, "failed:Out of ads"},
      {"fill rate 1, nothing scripted", 1, {}, "loaded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdSimulationConfig config;
    config.failMessage = "Out of ads";
    config.fillRate = c.fillRate;
    // Replaces the whole configuration for the loads that follow, so it has to come before this
    // case's load.
    platform::ads::AdNetwork::Instance().Configure(config);
    for (const auto& o : c.script) ads.ScriptNext(o);
    InterstitialAd fresh("unit");
    ads_testing::AdJournal seen;
    seen.AttachCommon(fresh);
    fresh.LoadAd(AdRequest());
    ads.ResolveAndFlush();
    EXPECT_EQ(seen.Entries(), (Entries{c.expected}));
    EXPECT_EQ(fresh.IsLoaded(), c.expected == "loaded");
  }
}

TEST_F(InterstitialAdTest, LoadWhilePendingIsAnsweredOnceAndLoadWhileLoadedAnswersAtOnce) {
  ad.LoadAd(AdRequest());
  // Joins the load already waiting, so there is one pending load and one loaded event.
  ad.LoadAd(AdRequest());
  EXPECT_EQ(ads.PendingLoads(), 1u);
  ads.ResolveAndFlush();
  EXPECT_EQ(journal.Entries(), (Entries{"loaded"}));

  ad.LoadAd(AdRequest());
  // An ad that is already loaded does not go back to the network: nothing is pending and the event
  // comes again with a mere flush.
  EXPECT_EQ(ads.PendingLoads(), 0u);
  ads.Flush();
  EXPECT_EQ(journal.Entries(), (Entries{"loaded", "loaded"}));
  EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(InterstitialAdTest, DestroyWhileShownRemovesItWithoutClosedAndEndsItsEvents) {
  ad.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  ASSERT_TRUE(ad.Show());
  // Lets the opening event arrive before Destroy, which would drop it if it were still queued.
  ads.Flush();
  ad.Destroy();
  EXPECT_FALSE(ads.Screen().CoversScreen());
  EXPECT_FALSE(ads.Screen().Tap(640, 360));
  ad.LoadAd(AdRequest());
  // The load on a destroyed ad never became pending, so none is answered.
  EXPECT_EQ(ads.ResolveAndFlush(), 0u);
  EXPECT_FALSE(ad.IsLoaded());
  EXPECT_FALSE(ad.Show());
  EXPECT_EQ(journal.Entries(), (Entries{"loaded", "opening"}));
}

TEST_F(InterstitialAdTest, DestroyBeforeTheAnswerDropsTheLoad) {
  auto other = std::make_unique<InterstitialAd>("other");
  // The prefix sets the other ad's events apart, so a late answer to its dropped load would show
  // up in the list below.
  journal.AttachCommon(*other, "other:");
  other->LoadAd(AdRequest());
  ad.LoadAd(AdRequest());
  other.reset();  // the destructor destroys
  EXPECT_EQ(ads.PendingLoads(), 1u);
  ads.ResolveAndFlush();
  EXPECT_EQ(journal.Entries(), (Entries{"loaded"}));
}

}  // namespace

/*
 * Plays rewarded videos against a simulated ad network and screen, and checks which events come
 * out and in what order. The fixture attaches a journal to the shared video; tests load and show
 * it, move simulated time or tap the screen, then compare the journal's strings. Events are
 * flushed after each such step, before the journal is read. The countdown earns the reward, the
 * end card follows it, and closing ends the show.
 */
#include "platform/services/ads/RewardedVideoAd.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdTestMode.h"
#include "tests/platform/services/ads/AdJournal.h"

using platform::ads::AdOutcome;
using platform::ads::AdRequest;
using platform::ads::AdSimulationConfig;
using platform::ads::AdTestMode;
using platform::ads::RewardedVideoAd;
using Entries = std::vector<std::string>;

namespace {

// With these lengths the reward falls due 5 seconds into a show and the video closes itself at 6,
// which the times in the tests are built around.
AdSimulationConfig FiveSecondVideo() {
  AdSimulationConfig c;
  c.videoSeconds = 5;
  c.endCardSeconds = 1;
  c.rewardType = "stars";
  c.rewardAmount = 3;
  return c;
}

class RewardedVideoAdTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.AttachVideo(video); }

  // Loads, fills and shows the video; the journal then starts empty.
  void ShowLoadedVideo() {
    // LoadAd only leaves a request pending; ResolveAndFlush settles it and delivers the resulting
    // event.
    video.LoadAd(AdRequest(), "video-unit");
    ads.ResolveAndFlush();
    ASSERT_TRUE(video.IsLoaded());
    ASSERT_TRUE(video.Show());
    ads.Flush();
    // A failed ASSERT leaves only this helper, so the calling test would still run on.
    ASSERT_EQ(journal.Entries(), (Entries{"loaded", "opening", "started"}));
    journal.Clear();
  }
  void Advance(double seconds) {
    ads.Screen().Advance(seconds);
    ads.Flush();
  }
  void TapClose() {
    auto overlay = ads.Screen().State().overlay;
    ASSERT_TRUE(overlay);
    auto b = overlay->closeButton;
    // Half the width and height are added to aim at the button's centre.
    EXPECT_TRUE(ads.Screen().Tap(b.x + b.width / 2, b.y + b.height / 2));
    ads.Flush();
  }

  // Declared before the test mode, so it is destroyed after it.
  ads_testing::AdJournal journal;
  AdTestMode ads{FiveSecondVideo()};
  RewardedVideoAd& video = RewardedVideoAd::Instance();
};

TEST_F(RewardedVideoAdTest, IsOneSharedObject) { EXPECT_EQ(&RewardedVideoAd::Instance(), &video); }

TEST_F(RewardedVideoAdTest, RewardComesOnlyWhenTheCountdownRunsOutThenTheVideoClosesItself) {
  ShowLoadedVideo();
  EXPECT_FALSE(video.IsLoaded());  // a video is shown once
  Advance(4.99);
  EXPECT_TRUE(journal.Entries().empty());
  auto overlay = ads.Screen().State().overlay;
  ASSERT_TRUE(overlay);
  // 5 - 4.99 is not exact in binary floating point, hence the tolerance.
  EXPECT_NEAR(overlay->secondsLeft, 0.01, 1e-9);
  EXPECT_FALSE(overlay->finished);

  Advance(0.01);
  EXPECT_EQ(journal.Entries(), (Entries{"rewarded:stars 3"}));
  ASSERT_TRUE(ads.Screen().State().overlay);
  EXPECT_TRUE(ads.Screen().State().overlay->finished);
  EXPECT_TRUE(ads.Screen().CoversScreen());

  // The end card lasts one second: 5 + 0.99 is still inside it, and the next 0.01 reaches 6.
  Advance(0.99);
  EXPECT_TRUE(ads.Screen().CoversScreen());
  Advance(0.01);
  EXPECT_EQ(journal.Entries(), (Entries{"rewarded:stars 3", "closed"}));
  EXPECT_FALSE(ads.Screen().CoversScreen());
  EXPECT_TRUE(journal.AllOnSdkThread());
}

TEST_F(RewardedVideoAdTest, OneLongStepGrantsTheRewardBeforeClosingAndOnlyOnce) {
  ShowLoadedVideo();
  // A single 60-second step crosses both the reward at 5 and the closing at 6; the second step
  // shows that neither repeats.
  Advance(60);
  Advance(60);
  EXPECT_EQ(journal.Entries(), (Entries{"rewarded:stars 3", "closed"}));
}

TEST_F(RewardedVideoAdTest, ClosingEarlyGivesNoRewardButStillCloses) {
  for (double watched : {0.0, 2.5, 4.99}) {
    SCOPED_TRACE(watched);
    ShowLoadedVideo();
    Advance(watched);
    TapClose();
    Advance(10);  // nothing left to count down
    EXPECT_EQ(journal.Entries(), (Entries{"closed"}));
    EXPECT_FALSE(ads.Screen().CoversScreen());
    // ShowLoadedVideo expects exactly its own three entries, so a leftover "closed" would fail the
    // next round.
    journal.Clear();
  }
}

TEST_F(RewardedVideoAdTest, CloseOnTheEndCardClosesOnceAfterTheReward) {
  ShowLoadedVideo();
  // 5.5 lies between the reward at 5 and the automatic closing at 6.
  Advance(5.5);
  TapClose();
  Advance(10);
  EXPECT_EQ(journal.Entries(), (Entries{"rewarded:stars 3", "closed"}));
}

TEST_F(RewardedVideoAdTest, TappingTheVideoLeavesTheApplicationAndKeepsCountingDown) {
  ShowLoadedVideo();
  Advance(1);
  EXPECT_TRUE(ads.Screen().Tap(100, 300));
  ads.Flush();
  // 1 + 4 seconds reach the reward only if the tap did not pause the countdown; the end card is
  // still up, so no "closed" yet.
  Advance(4);
  EXPECT_EQ(journal.Entries(), (Entries{"left", "rewarded:stars 3"}));
}

TEST_F(RewardedVideoAdTest, ShowWithoutALoadedVideoRaisesNothing) {
  auto mark = platform::Log::Mark();
  EXPECT_FALSE(video.Show());
  video.LoadAd(AdRequest(), "video-unit");  // still pending
  EXPECT_FALSE(video.Show());
  ads.Flush();
  EXPECT_TRUE(journal.Entries().empty());
  EXPECT_FALSE(ads.Screen().CoversScreen());
  // One refusal is due with nothing requested and one with the request still pending.
  int refusals = 0;
  for (const auto& line : platform::Log::LinesSince(mark))
    refusals += line.find("is not loaded; show ignored") != std::string::npos;
  EXPECT_EQ(refusals, 2);
}

TEST_F(RewardedVideoAdTest, FailedLoadReportsTheMessageAndLeavesTheVideoUnloaded) {
  ads.ScriptNext(AdOutcome::Fail("Network error"));
  video.LoadAd(AdRequest(), "video-unit");
  ads.ResolveAndFlush();
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_EQ(journal.Entries(), (Entries{"failed:Network error"}));
  EXPECT_EQ(video.AdUnitId(), "video-unit");
}

TEST_F(RewardedVideoAdTest, NextVideoCanLoadAsSoonAsTheShownOneCloses) {
  // What the game does on closed: ask for the next video at once.
  ShowLoadedVideo();
  TapClose();
  video.LoadAd(AdRequest(), "video-unit");
  EXPECT_EQ(ads.ResolveAndFlush(), 1u);
  EXPECT_TRUE(video.IsLoaded());
  EXPECT_EQ(journal.Entries(), (Entries{"closed", "loaded"}));
}

}  // namespace

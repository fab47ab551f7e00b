/*
 * Checks a banner's life: loading, reloading, tapping, hiding and destroying. Events arrive on the
 * network's thread and go into a journal, which is read after a flush, while the strips are read
 * from the simulated screen. The last two tests hold the network's thread inside a listener with
 * promises, so that Destroy meets queued or running events at a known moment.
 */
#include "platform/services/ads/BannerView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdTestMode.h"
#include "tests/platform/services/ads/AdJournal.h"

using platform::ads::AdOutcome;
using platform::ads::AdPosition;
using platform::ads::AdRequest;
using platform::ads::AdSize;
using platform::ads::AdTestMode;
using platform::ads::BannerView;
using Entries = std::vector<std::string>;

namespace {

class BannerViewTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.AttachCommon(banner); }
  std::size_t Strips() { return ads.Screen().State().banners.size(); }

  // Members are destroyed in reverse order, so the banner goes first and the journal its listeners
  // write to goes last.
  ads_testing::AdJournal journal;
  AdTestMode ads;
  BannerView banner{"banner-unit", AdSize::SmartBanner(), AdPosition::Bottom};
};

TEST_F(BannerViewTest, StripAppearsWhenTheFirstLoadFills) {
  banner.LoadAd(AdRequest());
  EXPECT_EQ(Strips(), 0u);
  ads.ResolveAndFlush();
  ASSERT_EQ(Strips(), 1u);
  auto strip = ads.Screen().State().banners[0];
  EXPECT_EQ(strip.caption, "Ad");
  EXPECT_EQ(strip.adUnitId, "banner-unit");
  EXPECT_EQ(journal.Entries(), (Entries{"loaded"}));
}

TEST_F(BannerViewTest, SecondLoadOnTheSameView) {
  struct Case {
    const char* name;
    bool answerFirstBeforeSecond;
    std::vector<AdOutcome> script;
    Entries events;
  };
  // The scripts hold as many outcomes as there are answers, one for the replaced load and two for
  // the others, so nothing is left over for the next case.
  const std::vector<Case> cases = {
      {"second load replaces a pending one: one answer", false, {AdOutcome::Fill()}, {"loaded"}},
      {"reload after a fill fills again", true, {AdOutcome::Fill(), AdOutcome::Fill()}, {"loaded", "loaded"}},
      {"reload after a fill fails: the old ad stays",
       true,
       {AdOutcome::Fill(), AdOutcome::Fail()},
       {"loaded", "failed:No fill"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the view so that it outlives the view's listeners.
    ads_testing::AdJournal seen;
    BannerView view("unit", AdSize::SmartBanner(), AdPosition::Top);
    seen.AttachCommon(view);
    for (const auto& o : c.script) ads.ScriptNext(o);
    view.LoadAd(AdRequest());
    if (c.answerFirstBeforeSecond) {
      ads.ResolveAndFlush();
      EXPECT_EQ(Strips(), 1u);
    }
    view.LoadAd(AdRequest());
    EXPECT_EQ(Strips(), c.answerFirstBeforeSecond ? 1u : 0u);  // the current ad stays while reloading
    EXPECT_EQ(ads.PendingLoads(), 1u);
    EXPECT_EQ(ads.ResolveAndFlush(), 1u);
    EXPECT_EQ(seen.Entries(), c.events);
    EXPECT_EQ(Strips(), 1u);
  }
}

TEST_F(BannerViewTest, TappingTheStripOpensNothingAndReportsOpeningLeavingAndClosed) {
  banner.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  journal.Clear();
  // The bottom strip covers y from 0 to 50, so 25 hits it. One tap raises all three events, with
  // no overlay to close in between.
  EXPECT_TRUE(ads.Screen().Tap(640, 25));
  EXPECT_FALSE(ads.Screen().Tap(640, 360));  // above the strip: the game's
  ads.Flush();
  EXPECT_EQ(journal.Entries(), (Entries{"opening", "left", "closed"}));
  EXPECT_FALSE(ads.Screen().CoversScreen());
}

TEST_F(BannerViewTest, HiddenStripIsNotDrawnAndTakesNoTouches) {
  banner.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  banner.Hide();
  EXPECT_EQ(Strips(), 0u);
  EXPECT_FALSE(ads.Screen().Tap(640, 25));
  // The filled ad is kept while hidden, so it comes back without another load.
  banner.Show();
  EXPECT_EQ(Strips(), 1u);
}

TEST_F(BannerViewTest, DestroyEndsEventsStillQueuedAndRemovesTheStrip) {
  BannerView pending("pending", AdSize::SmartBanner(), AdPosition::Top);
  journal.AttachCommon(pending, "pending:");
  banner.LoadAd(AdRequest());
  ads.ResolveAndFlush();

  // Hold the network's thread in another ad's listener, so that what follows queues up.
  std::promise<void> entered, release;
  BannerView blocker("blocker", AdSize::Banner(), AdPosition::Top);
  blocker.OnAdLoaded().Add([&] {
    entered.set_value();
    release.get_future().wait();
  });
  blocker.LoadAd(AdRequest());
  ads.ResolvePending();
  // From here the network's thread is stuck in the blocker's listener until release is set.
  entered.get_future().wait();

  pending.LoadAd(AdRequest());
  EXPECT_EQ(ads.ResolvePending(), 1u);     // its answer queues behind the blocker
  EXPECT_TRUE(ads.Screen().Tap(640, 25));  // so do the tap's events
  // Both calls must return while the network's thread is still held by another ad, since release
  // comes after them; waiting for the whole queue here would deadlock. The queued answer and tap
  // events are then dropped.
  banner.Destroy();
  pending.Destroy();
  release.set_value();
  ads.Flush();
  EXPECT_EQ(journal.Entries(), (Entries{"loaded"}));

  EXPECT_FALSE(ads.Screen().Tap(640, 25));
  banner.LoadAd(AdRequest());
  banner.Show();
  // A destroyed view ignores the load, so there is nothing to answer, and Show does not bring the
  // strip back.
  EXPECT_EQ(ads.ResolveAndFlush(), 0u);
  EXPECT_EQ(journal.Entries(), (Entries{"loaded"}));
  ASSERT_EQ(Strips(), 1u);  // only the blocker's
  EXPECT_EQ(ads.Screen().State().banners[0].adUnitId, "blocker");
}

TEST_F(BannerViewTest, DestroyReturnsOnlyAfterARunningListenerHasFinished) {
  std::promise<void> entered, release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> firstDone{false}, secondCalled{false};
  banner.OnAdLoaded().Add([&] {
    entered.set_value();
    released.wait();
    firstDone = true;
  });
  banner.OnAdLoaded().Add([&] { secondCalled = true; });
  banner.LoadAd(AdRequest());
  ads.ResolvePending();
  entered.get_future().wait();  // the first listener now runs on the network's thread

  bool doneWhenDestroyReturned = false;
  // Destroy has to run on its own thread: it waits for the first listener, which waits for the
  // release given by this one.
  std::thread destroyer([&] {
    banner.Destroy();
    doneWhenDestroyReturned = firstDone;
  });
  while (!banner.IsDestroyed()) std::this_thread::yield();  // Destroy has begun and must wait
  release.set_value();
  // The join makes the plain bool written by the other thread ready to be read here.
  destroyer.join();
  ads.Flush();
  EXPECT_TRUE(doneWhenDestroyReturned);
  // The view was already marked destroyed when the first listener ended, so the second one is
  // skipped.
  EXPECT_FALSE(secondCalled);
}

}  // namespace

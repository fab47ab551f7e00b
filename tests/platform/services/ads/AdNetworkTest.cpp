/*
 * Checks how the network's own thread, the main thread and the engine's frames fit together.
 * Listeners run on the network's thread and post to the engine's main-thread queue, which runs the
 * posted work when the engine steps; the results are read after that. Loads are answered in one of
 * two ways: on request through AdTestMode, where Flush waits for the events, or by an attached
 * engine as its frames go by. The network and the rewarded video are shared instances, so a
 * fixture that changes the configuration has to put it back.
 */
#include "platform/services/ads/AdNetwork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/MainThreadQueue.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdTestMode.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedVideoAd.h"
#include "tests/platform/services/ads/AdJournal.h"
#include "tests/support/TestEngine.h"

using platform::ads::AdNetwork;
using platform::ads::AdOutcome;
using platform::ads::AdPosition;
using platform::ads::AdRequest;
using platform::ads::AdSimulationConfig;
using platform::ads::AdSize;
using platform::ads::AdTestMode;
using platform::ads::BannerView;
using platform::ads::InterstitialAd;
using platform::ads::RewardedVideoAd;
using Entries = std::vector<std::string>;

namespace {

// One load that fails, then one that fills and is shown, tapped and closed, gives five events.
// Each record holds both the thread that raised the event and the one that handled it, so the last
// loop can tell them apart.
TEST(AdNetworkTest, EventsPostedToTheMainThreadQueueArriveOnTheMainThreadInOrder) {
  testing_support::TestEngine engine;
  AdTestMode ads;
  const auto mainThread = std::this_thread::get_id();
  struct Seen {
    std::string name;
    std::thread::id raisedOn, handledOn;
  };
  std::vector<Seen> seen;  // touched on the main thread only
  platform::MainThreadQueue& queue = engine->MainThread();
  // The handler's pattern: the listener does nothing but post.
  auto hop = [&queue, &seen](std::string name) {
    // The name is copied into both lambdas, because the outer one runs later on the network's
    // thread and the inner one later still, from the queue. The thread id has to be taken before
    // the post; inside the posted lambda it would be the main thread's.
    return [&queue, &seen, name] {
      auto raisedOn = std::this_thread::get_id();
      queue.Post([&seen, name, raisedOn] { seen.push_back({name, raisedOn, std::this_thread::get_id()}); });
    };
  };
  InterstitialAd ad("unit");
  ad.OnAdLoaded().Add(hop("loaded"));
  ad.OnAdFailedToLoad().Add([&queue, &seen](const std::string& message) {
    auto raisedOn = std::this_thread::get_id();
    queue.Post([&seen, message, raisedOn] {
      seen.push_back({"failed:" + message, raisedOn, std::this_thread::get_id()});
    });
  });
  ad.OnAdOpening().Add(hop("opening"));
  ad.OnAdLeavingApplication().Add(hop("left"));
  ad.OnAdClosed().Add(hop("closed"));

  // Outcomes are used up in load order: the first load below fails with this message and the
  // second fills.
  ads.ScriptNext({AdOutcome::Fail("No fill"), AdOutcome::Fill()});
  ad.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  ad.LoadAd(AdRequest());
  ads.ResolveAndFlush();
  ASSERT_TRUE(ad.Show());
  // This point is outside the close button, so it counts as a tap on the ad's body: it raises the
  // leaving event and the ad stays up.
  ads.Screen().Tap(300, 300);
  auto close = ads.Screen().State().overlay.value().closeButton;
  ads.Screen().Tap(close.x + 10, close.y + 10);
  // Waits until the listeners have run on the network's thread, so that the number of posted items
  // checked below is settled.
  ads.Flush();
  EXPECT_TRUE(seen.empty());  // posted work waits for the next frame
  EXPECT_EQ(queue.Pending(), 5u);

  engine->Step();
  Entries names;
  for (const auto& s : seen) names.push_back(s.name);
  EXPECT_EQ(names, (Entries{"failed:No fill", "loaded", "opening", "left", "closed"}));
  for (const auto& s : seen) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.raisedOn, AdNetwork::Instance().SdkThreadId());
    EXPECT_NE(s.raisedOn, mainThread);
    EXPECT_EQ(s.handledOn, mainThread);
  }
}

TEST(AdNetworkTest, AttachedEngineCountsTheVideoDownInRealTimeAndFollowsTheCamera) {
  testing_support::TestEngine engine;
  ads_testing::AdJournal journal;
  AdSimulationConfig config;
  // The video lasts 5 s, which is 300 frames of 1/60 s. With no end card it closes as soon as the
  // reward is given.
  config.videoSeconds = 5;
  config.endCardSeconds = 0;
  AdTestMode ads(config);
  AdNetwork::Instance().AttachTo(*engine);
  EXPECT_EQ(engine->Service<AdNetwork>(), &AdNetwork::Instance());

  platform::SceneObject::Create("Main Camera").AddComponent<platform::Camera>();
  platform::Screen::SetSize(1024, 768);
  engine->Step();
  // 1024 by 768 is 4:3, narrower than 16:9, so the layout keeps its width of 1280 and its height
  // becomes 1280 * 768 / 1024 = 960.
  EXPECT_FLOAT_EQ(ads.Screen().LayoutWidth(), 1280);
  EXPECT_FLOAT_EQ(ads.Screen().State().layoutHeight, 960);
  EXPECT_TRUE(ads.Screen().IsTablet());

  RewardedVideoAd& video = RewardedVideoAd::Instance();
  journal.AttachVideo(video);
  video.LoadAd(AdRequest(), "v");
  ads.ResolveAndFlush();
  ASSERT_TRUE(video.Show());
  engine->SetTimeScale(0);  // a paused game does not pause the ad
  // 299 frames come to about 4.98 s, just short of the video's end, so neither the reward nor the
  // close may be in the journal yet.
  engine->RunFrames(299);
  ads.Flush();
  EXPECT_EQ(journal.Entries(), (Entries{"loaded", "opening", "started"}));
  engine->RunFrames(1);  // 300 frames of 1/60 s
  ads.Flush();
  EXPECT_EQ(journal.Entries(), (Entries{"loaded", "opening", "started", "rewarded:coins 1", "closed"}));
}

// Run under ThreadSanitizer: the main thread loads, shows, taps, reads the screen and
// destroys while the network's thread raises the events of earlier calls.
TEST(AdNetworkTest, MainThreadCallsWhileTheNetworkRaisesEvents) {
  testing_support::TestEngine engine;
  // These two are written on the network's thread and read on the main thread, hence atomic. The
  // plain handled counter is changed by posted work, which runs on the main thread.
  std::atomic<int> raised{0};
  std::atomic<bool> offThread{false};
  int handled = 0;
  platform::MainThreadQueue& queue = engine->MainThread();
  auto listener = [&] {
    if (!AdNetwork::Instance().OnSdkThread()) offThread = true;
    ++raised;
    queue.Post([&handled] { ++handled; });
  };
  std::atomic<int> videoRewarded{0}, videoClosed{0}, interstitialOpened{0}, interstitialClosed{0};

  AdSimulationConfig config;
  config.videoSeconds = 1;
  config.endCardSeconds = 0;
  AdTestMode ads(config);
  RewardedVideoAd& video = RewardedVideoAd::Instance();
  video.OnAdRewarded().Add([&](const platform::ads::AdReward&) { ++videoRewarded; });
  video.OnAdClosed().Add([&] { ++videoClosed; });
  video.OnAdLoaded().Add(listener);
  InterstitialAd interstitial("i");
  interstitial.OnAdOpening().Add([&] { ++interstitialOpened; });
  interstitial.OnAdClosed().Add([&] { ++interstitialClosed; });
  interstitial.OnAdLoaded().Add(listener);
  auto banner = std::make_unique<BannerView>("b", AdSize::SmartBanner(), AdPosition::Bottom);
  banner->OnAdLoaded().Add(listener);

  int videoShows = 0, interstitialShows = 0;
  // Each round loads three ads, shows whichever full-screen ads have filled by then, taps the
  // banner's place and steps the engine. How many shows happen depends on thread timing, so the
  // checks at the end compare event counts with the shows counted here.
  for (int i = 0; i < 300; ++i) {
    video.LoadAd(AdRequest(), "v");
    interstitial.LoadAd(AdRequest());
    banner->LoadAd(AdRequest());
    ads.ResolvePending();          // no flush: the network answers while the loop goes on...
    if (i % 50 == 0) ads.Flush();  // ...except now and then, so that some shows surely happen
    if (interstitial.IsLoaded() && interstitial.Show()) {
      ++interstitialShows;
      // Closing the interstitial at once frees the screen, so the video can still be shown in the
      // same round.
      auto b = ads.Screen().State().overlay.value().closeButton;
      ads.Screen().Tap(b.x + 1, b.y + 1);
    }
    if (video.IsLoaded() && video.Show()) {
      ++videoShows;
      // Two halves make up the 1 s video, so it is rewarded and closed within the round. The tap
      // between them goes to the covering ad and must not end it early.
      ads.Screen().Advance(0.5);
      ads.Screen().Tap(10, 10);
      ads.Screen().Advance(0.5);
    }
    // Lands in the bottom banner's strip, which is 50 units high, if a banner has filled by now.
    ads.Screen().Tap(640, 25);
    (void)ads.Screen().State();
    // In 30 of the 300 rounds the assignment destroys the old banner while its events may still be
    // on their way. In every second one of those the new listener is taken off again, so that
    // banner adds nothing to raised.
    if (i % 10 == 0) {
      banner = std::make_unique<BannerView>("b", AdSize::SmartBanner(), AdPosition::Bottom);
      auto token = banner->OnAdLoaded().Add(listener);
      if (i % 20 == 0) banner->OnAdLoaded().Remove(token);
    }
    engine->Step();
  }
  // Answers the last loads and waits for their events; the step after it runs what they posted.
  // The other way round, handled could fall short of raised.
  ads.ResolveAndFlush();
  engine->Step();

  EXPECT_FALSE(offThread);
  EXPECT_GT(raised, 0);
  EXPECT_EQ(handled, raised);
  EXPECT_GT(videoShows, 0);
  EXPECT_EQ(videoRewarded, videoShows);
  EXPECT_EQ(videoClosed, videoShows);
  EXPECT_GT(interstitialShows, 0);
  EXPECT_EQ(interstitialOpened, interstitialShows);
  EXPECT_EQ(interstitialClosed, interstitialShows);
}


// A headless engine puts the network on its frame clock: what a script sees no longer
// depends on how fast the network's thread runs.
class FrameClockTest : public ::testing::Test {
 protected:
  // The configuration belongs to the shared network, so it is saved before being replaced.
  FrameClockTest() : saved_(AdNetwork::Instance().Config()) {
    AdSimulationConfig config;
    // Half a second is 30 frames of 1/60 s, the number the tests below count on.
    config.latencySeconds = 0.5;
    config.fillRate = 1;
    AdNetwork::Instance().Configure(config);
    AdNetwork::Instance().AttachTo(*engine);
  }
  ~FrameClockTest() override {
    // The engine is shut down before the saved configuration goes back, so no frame of it runs
    // with the restored values.
    engine->Shutdown();
    AdNetwork::Instance().Configure(saved_);
  }
  // A listener for the network's thread that notes, on the main thread, the frame in
  // which the event arrived.
  std::function<void()> Arrival(const std::string& name) {
    platform::MainThreadQueue* queue = &engine->MainThread();
    return [this, queue, name] {
      // The frame number is read when the posted work runs, not when the event is raised. The list
      // is touched on the main thread alone and needs no lock.
      queue->Post([this, name] { seen.push_back(name + "@" + std::to_string(engine->Frame())); });
    };
  }
  testing_support::TestEngine engine;
  AdSimulationConfig saved_;
  Entries seen;
};

TEST_F(FrameClockTest, ALoadIsAnsweredAfterItsLatencyInFramesTimeOnExactlyThatFrame) {
  EXPECT_TRUE(AdNetwork::Instance().OnFrameClock());
  BannerView banner("b", AdSize::SmartBanner(), AdPosition::Bottom);
  banner.OnAdLoaded().Add(Arrival("loaded"));
  engine->RunFrames(5);
  // The load is made at frame 5, and 30 frames of latency put the answer on frame 35.
  banner.LoadAd(AdRequest());
  // Busy as the machine may be, nothing arrives before the 30th frame after the load...
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  engine->RunFrames(29);
  EXPECT_TRUE(seen.empty());
  // ...and it has arrived by the end of that frame.
  engine->Step();
  EXPECT_EQ(seen, (Entries{"loaded@35"}));
}

TEST_F(FrameClockTest, AClosedInterstitialIsSeenOnTheFrameAfterTheTap) {
  InterstitialAd ad("i");
  ad.OnAdClosed().Add(Arrival("closed"));
  ad.LoadAd(AdRequest());
  // Exactly the latency, so the ad has filled by the end of the last of these frames.
  engine->RunFrames(30);
  ASSERT_TRUE(ad.IsLoaded());
  ASSERT_TRUE(ad.Show());
  engine->Step();
  auto overlay = AdNetwork::Instance().Screen().State().overlay;
  ASSERT_TRUE(overlay);
  AdNetwork::Instance().Screen().Tap(overlay->closeButton.x + overlay->closeButton.width / 2,
                                     overlay->closeButton.y + overlay->closeButton.height / 2);
  // The tap itself moves no frame on; the close it causes is handled in the next step.
  const long long tapped = engine->Frame();
  engine->Step();
  EXPECT_EQ(seen, (Entries{"closed@" + std::to_string(tapped + 1)}));
}

TEST(AdNetworkFrameClockTest, TheEngineGoneTheNetworkAnswersInRealTimeAgain) {
  {
    testing_support::TestEngine engine;
    AdNetwork::Instance().AttachTo(*engine);
    EXPECT_TRUE(AdNetwork::Instance().OnFrameClock());
  }
  // Leaving the block destroyed the engine, and that alone took the network off the frame clock;
  // nothing here detaches it by hand.
  EXPECT_FALSE(AdNetwork::Instance().OnFrameClock());
}

}  // namespace

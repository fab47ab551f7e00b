/*
 * Checks how the mediation handler requests, shows, replaces and drops ads, by scripting the
 * answers of a simulated network and reading the recorded loads, the simulated screen and the log.
 * A request is only recorded at first; its answer becomes an event, and the event reaches the
 * handler when a frame runs. Tests therefore script outcomes before delivering them, and set a log
 * mark before the step whose lines they want. The handler's Instance and the rewarded video are
 * shared across scenes, so a test that starts several handlers in turn destroys each one first.
 */
#include "game/ads/Vesk_MediationHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedVideoAd.h"
#include "platform/settings/SettingsStore.h"
#include "platform/scene/ResourceStore.h"
#include "tests/game/ads/MediationFixture.h"
#include "tests/support/GameEngine.h"

using namespace game;
using platform::Log;
using platform::ads::AdKind;
using platform::ads::AdNetwork;
using platform::ads::AdOutcome;
using platform::ads::AdPosition;
using platform::ads::RewardedVideoAd;
using Lines = std::vector<std::string>;

namespace {

class MediationHandlerTest : public ads_test::MediationFixture {};

TEST_F(MediationHandlerTest, FirstFrameInitialisesListensToTheVideoAndLoadsTheVideoThenAnInterstitial) {
  StartHandler();
  EXPECT_EQ(AdNetwork::Instance().AppId(), "app-1");
  RewardedVideoAd& v = RewardedVideoAd::Instance();
  // The handler listens to these seven events of the shared video once each; a second subscription
  // would handle the same event twice.
  for (std::size_t n :
       {v.OnAdLoaded().Count(), v.OnAdFailedToLoad().Count(), v.OnAdOpening().Count(), v.OnAdStarted().Count(),
        v.OnAdRewarded().Count(), v.OnAdClosed().Count(), v.OnAdLeavingApplication().Count()})
    EXPECT_EQ(n, 1u);
  auto loads = ads.Loads();
  // Other tests lean on this order: scripted outcomes are used up in the order the loads were
  // made, so the first one scripted after StartHandler answers the video and the second the
  // interstitial.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].kind, AdKind::RewardedVideo);
  EXPECT_EQ(loads[0].adUnitId, "video-1");
  EXPECT_EQ(loads[1].kind, AdKind::Interstitial);
  EXPECT_EQ(loads[1].adUnitId, "inter-1");
  EXPECT_EQ(loads[1].request, Vesk_MediationHandler::Instance->CreateAdRequest());
}

TEST_F(MediationHandlerTest, EveryRequestIsChildDirectedAndAsksForNonPersonalisedAds) {
  auto& h = StartHandler();
  ads.ScriptNext(AdOutcome::Fail());  // the video fails and is asked for again below
  Deliver();
  h.RequestBanner("TOP");
  h.RequestInterstitial();
  h.RequestRewardBasedVideo();
  auto loads = ads.Loads();
  // Without this check the loop below would pass even if one kind had never been requested.
  for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo})
    EXPECT_TRUE(std::any_of(loads.begin(), loads.end(), [&](const auto& l) { return l.kind == kind; }));
  for (const auto& l : loads) {
    SCOPED_TRACE(l.adUnitId);
    // Comparing with an engaged optional tells an explicit true from a flag that was never set.
    EXPECT_EQ(l.request.ChildDirected(), std::optional<bool>(true));
    EXPECT_EQ(l.request.Extras(), (std::map<std::string, std::string>{{"npa", "1"}}));
    EXPECT_TRUE(l.request.TestDevices().empty());
    EXPECT_TRUE(l.request.Keywords().empty());
  }
}

TEST_F(MediationHandlerTest, SoundKeysAreSeededOnlyWhileSetVolumeIsZeroOrAbsent) {
  struct Case {
    const char* name;
    std::optional<int> setVolume;
    int expectSet;
    float expectBgm, expectSound;
  };
  // Only an absent key or a zero counts as unset: the volumes then become 1.0 and SetVolume
  // becomes 1. With 3 or -1 nothing is touched; the -1 case shows that the rule is about zero and
  // not about values below one.
  const std::vector<Case> cases = {
      {"first run", std::nullopt, 1, 1.0f, 1.0f},
      {"stored zero", 0, 1, 1.0f, 1.0f},
      {"already set", 3, 3, 0.25f, 0.5f},
      {"set to minus one", -1, -1, 0.25f, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& s = engine->Settings();
    s.DeleteAll();
    if (c.setVolume) s.SetInt("SetVolume", *c.setVolume);
    s.SetFloat("BGMVolume", 0.25f);
    s.SetFloat("SoundVolume", 0.5f);
    StartHandler();
    EXPECT_EQ(s.GetInt("SetVolume", -99), c.expectSet);
    EXPECT_FLOAT_EQ(s.GetFloat("BGMVolume", -99), c.expectBgm);
    EXPECT_FLOAT_EQ(s.GetFloat("SoundVolume", -99), c.expectSound);
    // A second handler removes itself while the first lives, so each case ends by destroying its
    // handler and running a frame for that to take effect.
    platform::SceneObject::Destroy(Vesk_MediationHandler::Instance->Object());
    engine->Step();
  }
}

TEST_F(MediationHandlerTest, OnlyBottomPutsTheBannerAtTheBottom) {
  auto& h = StartHandler();
  // The match is exact: lower case, a trailing space, an empty string and unknown words go to the
  // top. Each request also replaces the banner of the case before, which is why one strip is
  // expected every time.
  const std::vector<std::pair<std::string, AdPosition>> cases = {
      {"BOTTOM", AdPosition::Bottom}, {"TOP", AdPosition::Top},     {"", AdPosition::Top},
      {"bottom", AdPosition::Top},    {"BOTTOM ", AdPosition::Top}, {"LEFT", AdPosition::Top},
  };
  for (const auto& [text, edge] : cases) {
    SCOPED_TRACE("'" + text + "'");
    h.RequestBanner(text);
    Deliver();
    ASSERT_TRUE(h.bannerView);
    EXPECT_EQ(h.bannerView->Position(), edge);
    EXPECT_EQ(h.bannerView->AdUnitId(), "banner-1");
    EXPECT_TRUE(h.bannerView->Size().IsSmart());
    auto strips = ads.Screen().State().banners;
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].position, edge);
  }
}

TEST_F(MediationHandlerTest, TwoBannerRequestsLeaveOneBanner) {
  auto& h = StartHandler();
  Deliver();
  h.RequestBanner("BOTTOM");
  Deliver();
  // Both replaced banners are covered here: the first is already on screen, the TOP one is still
  // loading. Three loads are recorded in all, but one is left to answer, and it alone writes a
  // loaded line.
  h.RequestBanner("TOP");
  h.RequestBanner("BOTTOM");
  std::size_t mark = Log::Mark();
  EXPECT_EQ(ads.ResolvePending(), 1u);  // the destroyed banners' loads are dropped
  Settle();
  EXPECT_EQ(LoadsOf(AdKind::Banner).size(), 3u);
  auto strips = ads.Screen().State().banners;
  ASSERT_EQ(strips.size(), 1u);
  EXPECT_EQ(strips[0].position, AdPosition::Bottom);
  EXPECT_EQ(HandlerLines(mark), (Lines{"HandleAdLoaded event received"}));
}

TEST_F(MediationHandlerTest, DestroyBannerWithoutABannerDoesNothing) {
  auto& h = StartHandler();
  std::size_t mark = Log::Mark();
  h.DestroyBanner();
  engine->Step();
  EXPECT_FALSE(h.bannerView);
  EXPECT_TRUE(Log::LinesSince(mark).empty());
}

TEST_F(MediationHandlerTest, ShowingALoadedFullScreenAdRemovesTheBannerForGood) {
  struct Case {
    const char* name;
    void (Vesk_MediationHandler::*show)();
    AdKind kind;
  };
  for (const Case& c : {Case{"interstitial", &Vesk_MediationHandler::ShowInterstitial, AdKind::Interstitial},
                        Case{"rewarded video", &Vesk_MediationHandler::ShowRewardBasedVideo, AdKind::RewardedVideo}}) {
    SCOPED_TRACE(c.name);
    auto& h = StartHandler();
    Deliver();  // video and interstitial loaded
    h.RequestBanner("BOTTOM");
    Deliver();
    ASSERT_EQ(ads.Screen().State().banners.size(), 1u);
    (h.*c.show)();
    auto state = ads.Screen().State();
    ASSERT_TRUE(state.overlay);
    EXPECT_EQ(state.overlay->kind, c.kind);
    EXPECT_TRUE(state.banners.empty());
    EXPECT_FALSE(h.bannerView);
    // Counted after the show, so the comparison below covers what the close sets off: it may load
    // another full-screen ad, but no banner.
    const std::size_t bannerLoads = LoadsOf(AdKind::Banner).size();
    TapClose();
    Settle();
    Deliver();  // whatever the close asked for
    EXPECT_FALSE(ads.Screen().State().overlay);
    EXPECT_TRUE(ads.Screen().State().banners.empty());
    EXPECT_EQ(LoadsOf(AdKind::Banner).size(), bannerLoads);
    platform::SceneObject::Destroy(h.Object());
    engine->Step();
  }
}

TEST_F(MediationHandlerTest, ShowWithoutALoadedAdWritesItsLineAndKeepsTheBanner) {
  auto& h = StartHandler();
  ads.ScriptNext({AdOutcome::Fail(), AdOutcome::Fail()});
  Deliver();  // video and interstitial fail; the interstitial retries
  h.RequestBanner("BOTTOM");
  // The interstitial's retry was made inside the Deliver above, before the banner's request, so it
  // takes the first outcome. Its failure starts a third load that is still pending below, so
  // ShowInterstitial finds nothing to show.
  ads.ScriptNext({AdOutcome::Fail(), AdOutcome::Fill()});  // the retry, the banner
  Deliver();
  std::size_t mark = Log::Mark();
  h.ShowInterstitial();
  h.ShowRewardBasedVideo();
  EXPECT_EQ(HandlerLines(mark), (Lines{"Interstitial is not ready yet", "Reward based video ad is not ready yet"}));
  EXPECT_TRUE(h.bannerView);
  EXPECT_EQ(ads.Screen().State().banners.size(), 1u);
  EXPECT_FALSE(ads.Screen().State().overlay);
}

TEST_F(MediationHandlerTest, InterstitialFailuresAreRetriedTwiceInALifetimeButEveryCloseReloads) {
  auto& h = StartHandler();
  // This answer waits in the queue until the first Deliver in the loop, where it goes to the video
  // and the Fail queued behind it goes to the interstitial.
  ads.ScriptNext(AdOutcome::Fill());  // the video, answered with the first interstitial
  auto interstitialLoads = [&] { return LoadsOf(AdKind::Interstitial).size(); };
  ASSERT_EQ(interstitialLoads(), 1u);
  // The startup load makes one. Failure 1 sets the counter to 1 and loads again (2), failure 2
  // does the same (3), and failure 3 only raises the counter to 3.
  struct Step {
    int checker;
    std::size_t loads;
  };
  // Each failure in turn: the counter, and the interstitial loads made so far.
  for (const Step& s : {Step{1, 2}, Step{2, 3}, Step{3, 3}}) {
    ads.ScriptNext(AdOutcome::Fail("none"));
    Deliver();
    EXPECT_EQ(h.InterstitialFailedToLoadChecker, s.checker);
    EXPECT_EQ(interstitialLoads(), s.loads);
  }
  EXPECT_EQ(ads.PendingLoads(), 0u);

  // Asked again by hand, it loads and is shown; its close still asks for the next one.
  h.RequestInterstitial();
  ads.ScriptNext(AdOutcome::Fill());
  Deliver();
  h.ShowInterstitial();
  TapClose();
  Settle();
  EXPECT_EQ(interstitialLoads(), 5u);
  // That one fails: the fourth failure is not retried either.
  ads.ScriptNext(AdOutcome::Fail("none"));
  Deliver();
  // The successful load in between has not reset the counter, so the limit holds for the handler's
  // whole life.
  EXPECT_EQ(h.InterstitialFailedToLoadChecker, 4);
  EXPECT_EQ(interstitialLoads(), 5u);
}

TEST_F(MediationHandlerTest, EveryEventIsLoggedOnTheMainThreadInTheOrderTheNetworkRaisedIt) {
  platform::ads::AdSimulationConfig config;
  config.rewardType = "stars";
  config.rewardAmount = 2.5;
  // These lengths match the Advance(2) and Advance(1) calls at the end: the first brings the
  // reward, the second the close.
  config.videoSeconds = 2;
  config.endCardSeconds = 1;
  AdNetwork::Instance().Configure(config);
  auto& h = StartHandler();
  ads.ScriptNext({AdOutcome::Fail("no video today"), AdOutcome::Fill()});
  std::size_t mark = Log::Mark();
  ads.ResolveAndFlush();
  // The network has raised both events, but nothing has run yet: it waits for the frame.
  EXPECT_TRUE(HandlerLines(mark).empty());
  EXPECT_GT(engine->MainThread().Pending(), 0u);
  engine->Step();
  EXPECT_EQ(HandlerLines(mark), (Lines{"HandleRewardBasedVideoFailedToLoad event received with message: no video today",
                                       "HandleInterstitialLoaded event received"}));

  mark = Log::Mark();
  h.RequestBanner("BOTTOM");
  h.RequestRewardBasedVideo();
  ads.ScriptNext({AdOutcome::Fail("banner no fill"), AdOutcome::Fill()});
  Deliver();
  h.RequestBanner("BOTTOM");
  ads.ResolveAndFlush();
  // A resolved banner is on the simulated screen before the handler has had a frame to hear of it,
  // so its rectangle can already be read.
  auto strip = ads.Screen().State().banners.at(0).rect;
  ads.Screen().Tap(ads_test::CentreX(strip), ads_test::CentreY(strip));
  Settle();
  EXPECT_EQ(HandlerLines(mark), (Lines{"HandleFailedToReceiveAd event received with message: banner no fill",
                                       "HandleRewardBasedVideoLoaded event received", "HandleAdLoaded event received",
                                       "HandleAdOpened event received", "HandleAdLeftApplication event received",
                                       "HandleAdClosed event received"}));

  mark = Log::Mark();
  h.ShowInterstitial();
  ads.Screen().Tap(300, 300);
  TapClose();
  Settle();
  h.ShowRewardBasedVideo();
  ads.Screen().Tap(300, 300);
  ads.Screen().Advance(2);
  ads.Screen().Advance(1);
  Settle();
  EXPECT_EQ(HandlerLines(mark),
            (Lines{"HandleInterstitialOpened event received", "HandleInterstitialLeftApplication event received",
                   "HandleInterstitialClosed event received", "HandleRewardBasedVideoOpened event received",
                   "HandleRewardBasedVideoStarted event received",
                   "HandleRewardBasedVideoLeftApplication event received",
                   "HandleRewardBasedVideoRewarded event received for 2.5 stars",
                   "HandleRewardBasedVideoClosed event received"}));
}

TEST_F(MediationHandlerTest, EventsOfAReplacedAdThatWereAlreadyPostedAreDropped) {
  auto& h = StartHandler();
  Deliver();
  h.RequestBanner("BOTTOM");
  ads.ResolveAndFlush();  // its loaded event waits for the frame
  // TOP destroys the banner whose loaded event is still queued, and its own load stays unanswered,
  // so the frame must log nothing.
  h.RequestBanner("TOP");
  std::size_t mark = Log::Mark();
  engine->Step();
  EXPECT_TRUE(HandlerLines(mark).empty());

  // A close posted for an interstitial that was replaced meanwhile asks for nothing.
  h.ShowInterstitial();
  // The opened event is handled first, so the close is what waits in the queue when the
  // interstitial is replaced.
  ads.Flush();
  engine->Step();
  TapClose();
  ads.Flush();
  h.RequestInterstitial();
  // Counted after the replacement: one more load would come from the stale close.
  const std::size_t loads = LoadsOf(AdKind::Interstitial).size();
  mark = Log::Mark();
  engine->Step();
  EXPECT_TRUE(HandlerLines(mark).empty());
  EXPECT_EQ(LoadsOf(AdKind::Interstitial).size(), loads);
}

TEST_F(MediationHandlerTest, OneHandlerSurvivesSceneLoadsAndALaterCopyRemovesItself) {
  auto& first = StartHandler();
  Deliver();
  first.RequestBanner("BOTTOM");
  Deliver();
  StartScene("Home", {ads_test::HandlerObject("Ads again")});
  engine->Step();
  EXPECT_EQ(Vesk_MediationHandler::Instance.Get(), &first);
  EXPECT_TRUE(first.Alive());
  EXPECT_FALSE(platform::SceneObject::Find("Ads again"));
  EXPECT_EQ(LoadsOf(AdKind::Interstitial).size(), 1u);  // the copy asked for nothing
  EXPECT_EQ(ads.Screen().State().banners.size(), 1u);

  // Once it is gone, its listeners leave the shared video and Instance reads empty.
  platform::SceneObject::Destroy(first.Object());
  engine->Step();
  EXPECT_FALSE(Vesk_MediationHandler::Instance);
  EXPECT_EQ(RewardedVideoAd::Instance().OnAdClosed().Count(), 0u);
  EXPECT_TRUE(ads.Screen().State().banners.empty());
}

TEST_F(MediationHandlerTest, FrameTimeIsSmoothedTowardsTheEngineFrameTime) {
  auto& h = StartHandler();
  const float dt = 1.0f / 60.0f;
  // Each frame moves the value a tenth of the way to dt: from 0 it reaches 0.1 dt, then 0.19 dt,
  // which is 1 - 0.9 * 0.9. After 200 more frames the gap is below the tolerance.
  EXPECT_NEAR(h.deltaTime, dt * 0.1f, 1e-7);  // the first frame's update
  engine->Step();
  EXPECT_NEAR(h.deltaTime, dt * (1 - 0.9f * 0.9f), 1e-7);
  engine->RunFrames(200);
  EXPECT_NEAR(h.deltaTime, dt, 1e-6);
}

TEST(MediationHandlerFrameRateText, RoundsTheRateAndShowsZeroWithoutAMeasurement) {
  // A frame of 2 seconds gives 0.5, which rounds up to 1. Zero, negative and NaN times give 0
  // instead of a division result.
  const std::vector<std::pair<float, std::string>> cases = {
      {1.0f / 60.0f, "60 fps"}, {0.25f, "4 fps"}, {2.0f, "1 fps"},
      {0.0f, "0 fps"},          {-1.0f, "0 fps"}, {std::nanf(""), "0 fps"},
  };
  for (const auto& [dt, text] : cases) EXPECT_EQ(Vesk_MediationHandler::FrameRateText(dt), text) << dt;
}

TEST_F(MediationHandlerTest, LaunchOptionsOverrideTheSceneIdsAndTurnThePanelOn) {
  // The banner and video ids stay unset, so the scene's values must remain.
  AdLaunchOptions o;
  o.appId = "app-from-start";
  o.interstitialId = "inter-from-start";
  o.showTestSuite = true;
  AdLaunchOptions::SetCurrent(o);
  auto& h = StartHandler();
  EXPECT_EQ(AdNetwork::Instance().AppId(), "app-from-start");
  EXPECT_EQ(h.Android_Interstitial_id, "inter-from-start");
  EXPECT_EQ(h.Android_Banner_id, "banner-1");
  EXPECT_EQ(h.Android_RewardVideo_id, "video-1");
  EXPECT_TRUE(h.ShowTestSuite);
  EXPECT_EQ(LoadsOf(AdKind::Interstitial).at(0).adUnitId, "inter-from-start");
}

}  // namespace

namespace {

TEST(MediationHandlerTemplate, BootTemplateCarriesTheDeploymentIdsWithThePanelOff) {
  testing_support::GameEngine game;
  platform::ads::AdTestMode ads;
  platform::Prefab p = game->Resources().Load("ads/MediationHandler");
  ASSERT_TRUE(p);
  platform::SceneObject o = platform::SceneObject::Instantiate(p);
  ASSERT_TRUE(o);
  auto* h = o.GetComponent<Vesk_MediationHandler>();
  ASSERT_TRUE(h);
  EXPECT_FALSE(h->ShowTestSuite);
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  for (const std::string* id :
       {&h->Android_App_id, &h->Android_Banner_id, &h->Android_Interstitial_id, &h->Android_RewardVideo_id})
    EXPECT_EQ(id->rfind("sim-", 0), 0u) << *id;
  // Called while ads still exists: it was declared after game, so it would be destroyed first when
  // the scope ends.
  game->Shutdown();
}

}  // namespace

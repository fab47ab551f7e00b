/*
 * Follows a rewarded video through VideoAdHandler, with the real mediation handler and the
 * simulated network behind it. A showing stores the caller's callback and adds one rewarded and
 * one closed listener to the shared video; the reward runs in the next frame, calls the callback
 * and empties the slot, and the close takes the listeners away. Several tests break that order,
 * with a refused show, an early close or a destroyed gateway, to check that a callback runs only
 * for its own showing.
 */
#include "game/ads/VideoAdHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/services/ads/RewardedVideoAd.h"
#include "tests/game/ads/MediationFixture.h"

using namespace game;
using platform::Log;
using platform::ads::AdKind;
using platform::ads::AdOutcome;
using platform::ads::RewardedVideoAd;

namespace {

std::string GatewayObject(const std::string& name = "Gateway") {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "VideoAdHandler" } ] })";
}

// The three callbacks are static and outlive the gateway, so they are cleared on both sides of
// each test; a leftover one would count as stored in the next.
class VideoAdHandlerTest : public ads_test::MediationFixture {
 protected:
  VideoAdHandlerTest() { ClearCallbacks(); }
  ~VideoAdHandlerTest() override { ClearCallbacks(); }
  static void ClearCallbacks() {
    VideoAdHandler::callBack = nullptr;
    VideoAdHandler::failedCallback = nullptr;
    VideoAdHandler::startCallback = nullptr;
  }

  // Boot as the game has it: the handler, then the gateway; the first video loaded.
  VideoAdHandler& StartGateway() {
    StartScene("Boot", {ads_test::HandlerObject(), GatewayObject()});
    Deliver();
    VideoAdHandler* g = VideoAdHandler::Instance.Get();
    if (!g) ADD_FAILURE() << "no gateway";
    return *g;
  }
  // Plays the shown video to its end card and lets it close itself.
  void WatchToTheEnd() {
    // The reward comes after five seconds here, and one more second ends the card and closes the
    // ad.
    ads.Screen().Advance(5);
    ads.Screen().Advance(1);
    Settle();
  }
  // Answers a load that is already pending, made by the last close or by a show that found nothing
  // loaded; it requests nothing itself.
  void LoadNextVideo() {
    ads.ScriptNext(AdOutcome::Fill());
    Deliver();
  }
  static std::size_t RewardedListeners() { return RewardedVideoAd::Instance().OnAdRewarded().Count(); }
  static std::size_t ClosedListeners() { return RewardedVideoAd::Instance().OnAdClosed().Count(); }
  std::size_t VideoLoads() const { return LoadsOf(AdKind::RewardedVideo).size(); }
};

TEST_F(VideoAdHandlerTest, EachShowingAttachesOnePairOfListenersUntilTheVideoCloses) {
  auto& g = StartGateway();
  // The mediation handler's own listeners.
  const std::size_t rewarded = RewardedListeners(), closed = ClosedListeners();
  int first = 0, second = 0;
  ASSERT_TRUE(g.IsRewardedVideoAvailable());
  g.ShowRewardVideo([&] { ++first; });
  EXPECT_EQ(RewardedListeners(), rewarded + 1);
  EXPECT_EQ(ClosedListeners(), closed + 1);
  ASSERT_TRUE(ads.Screen().State().overlay);
  const std::size_t loads = VideoLoads();
  std::size_t mark = Log::Mark();
  WatchToTheEnd();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(RewardedListeners(), rewarded);
  EXPECT_EQ(ClosedListeners(), closed);
  EXPECT_EQ(VideoLoads(), loads + 1);  // the next video is asked for on the close
  auto lines = Log::LinesSince(mark);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "VideAdhandler: -OnVideoCompleted"), lines.end());

  LoadNextVideo();
  ASSERT_TRUE(g.IsRewardedVideoAvailable());
  g.ShowRewardVideo([&] { ++second; });
  EXPECT_EQ(RewardedListeners(), rewarded + 1);
  WatchToTheEnd();
  // Still 1: the second reward must not reach the first showing's callback.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(RewardedListeners(), rewarded);
  EXPECT_EQ(ClosedListeners(), closed);
}

TEST_F(VideoAdHandlerTest, AShowingTheNetworkRefusedDoesNotStackASecondPairOfListeners) {
  auto& g = StartGateway();
  const std::size_t rewarded = RewardedListeners();
  Vesk_MediationHandler::Instance->ShowInterstitial();  // up first: the video's show is refused
  int first = 0, second = 0;
  g.ShowRewardVideo([&] { ++first; });
  ASSERT_EQ(ads.Screen().State().overlay->kind, AdKind::Interstitial);
  TapClose();
  Settle();
  ASSERT_TRUE(g.IsRewardedVideoAvailable());
  g.ShowRewardVideo([&] { ++second; });
  // A refused showing brings no close to take its listeners away, so the count must be one above
  // the start and not two; a doubled listener would handle one reward twice.
  EXPECT_EQ(RewardedListeners(), rewarded + 1);
  WatchToTheEnd();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(RewardedListeners(), rewarded);
}

TEST_F(VideoAdHandlerTest, WithNothingLoadedEitherFormOnlyRequestsAVideo) {
  struct Case {
    const char* name;
    // Lambdas that capture nothing convert to this plain function pointer, which lets one loop
    // call both overloads.
    void (*show)(VideoAdHandler&, VideoAdHandler::Callback);
  };
  const Case cases[] = {
      {"one callback", [](VideoAdHandler& g, VideoAdHandler::Callback cb) { g.ShowRewardVideo(std::move(cb)); }},
      {"three callbacks",
       [](VideoAdHandler& g, VideoAdHandler::Callback cb) {
         g.ShowRewardVideo(
             std::move(cb), [] {}, [] {});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads.ScriptNext({AdOutcome::Fail(), AdOutcome::Fill()});  // the video fails, the interstitial fills
    auto& g = StartGateway();
    ASSERT_FALSE(g.IsRewardedVideoAvailable());
    const std::size_t loads = VideoLoads(), rewarded = RewardedListeners();
    int calls = 0;
    c.show(g, [&] { ++calls; });
    EXPECT_EQ(VideoLoads(), loads + 1);
    EXPECT_FALSE(ads.Screen().State().overlay);
    // With no video to show, nothing is stored and nothing listens, which keeps the video
    // requested here from calling this callback later.
    EXPECT_FALSE(g.IsListening());
    EXPECT_EQ(RewardedListeners(), rewarded);
    EXPECT_FALSE(VideoAdHandler::callBack);
    EXPECT_FALSE(VideoAdHandler::startCallback);

    // The requested video arrives and is shown by someone else: cb stays uncalled.
    LoadNextVideo();
    Vesk_MediationHandler::Instance->ShowRewardBasedVideo();
    WatchToTheEnd();
    EXPECT_EQ(calls, 0);
    // The next case starts a fresh pair, and copies would remove themselves while these live.
    platform::SceneObject::Destroy(g.Object());
    platform::SceneObject::Destroy(Vesk_MediationHandler::Instance->Object());
    engine->Step();
  }
}

TEST_F(VideoAdHandlerTest, AVideoClosedEarlyKeepsTheCallbackStoredButNeverCallsIt) {
  auto& g = StartGateway();
  int calls = 0;
  g.ShowRewardVideo([&] { ++calls; });
  // Two of the five seconds pass, so the close comes before any reward.
  ads.Screen().Advance(2);
  TapClose();
  Settle();
  EXPECT_EQ(calls, 0);
  // The callback stays in its static slot; what keeps the later reward from reaching it is that
  // the gateway no longer listens.
  EXPECT_TRUE(VideoAdHandler::callBack);
  EXPECT_FALSE(g.IsListening());

  // A later video watched to the end without the gateway: still not called.
  LoadNextVideo();
  Vesk_MediationHandler::Instance->ShowRewardBasedVideo();
  WatchToTheEnd();
  EXPECT_EQ(calls, 0);
}

TEST_F(VideoAdHandlerTest, TheRewardReachesTheCallbackOnTheMainThreadAtTheNextFrame) {
  auto& g = StartGateway();
  const std::thread::id mainThread = std::this_thread::get_id();
  // A default id matches no running thread, so the check below fails if the callback never ran.
  std::thread::id calledOn;
  int calls = 0;
  g.ShowRewardVideo([&] {
    ++calls;
    calledOn = std::this_thread::get_id();
  });
  ads.Screen().Advance(5);
  ads.Flush();  // the network has raised the reward: nothing runs before the frame
  EXPECT_EQ(calls, 0);
  engine->Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledOn, mainThread);
  // The reward itself empties the slot; the video is still on its end card and has not closed.
  EXPECT_FALSE(VideoAdHandler::callBack);
}

TEST_F(VideoAdHandlerTest, AStartCallbackGivenAsNoneKeepsTheEarlierOne) {
  auto& g = StartGateway();
  std::vector<std::string> calls;
  g.ShowRewardVideo([] {}, nullptr, [&] { calls.push_back("first start"); });
  WatchToTheEnd();  // the reward clears all three
  EXPECT_FALSE(VideoAdHandler::startCallback);

  // Set directly, then kept: the null start argument below does not overwrite it. The calls to
  // OnStartCallback and OnVideoFailed are made by hand, and the start callback is emptied once
  // used, so the second call does nothing.
  VideoAdHandler::startCallback = [&] { calls.push_back("earlier start"); };
  LoadNextVideo();
  g.ShowRewardVideo([] {}, [&] { calls.push_back("failed"); }, nullptr);
  g.OnStartCallback("ignored");
  g.OnStartCallback("ignored");  // cleared by the first call
  EXPECT_EQ(calls, (std::vector<std::string>{"earlier start"}));
  g.OnVideoFailed("ignored");
  EXPECT_EQ(calls, (std::vector<std::string>{"earlier start", "failed"}));
  // A failure drops the completion callback too, so a later reward has nothing to call.
  EXPECT_FALSE(VideoAdHandler::callBack);
  EXPECT_FALSE(VideoAdHandler::failedCallback);
}

TEST_F(VideoAdHandlerTest, ARewardPostedAfterTheCloseWasHandledIsDropped) {
  auto& g = StartGateway();
  int calls = 0;
  g.ShowRewardVideo([&] { ++calls; });
  ads.Screen().Advance(5);
  ads.Flush();        // the reward is posted and waits for the frame
  // The reward is already queued for the next frame and by then must find the showing over.
  g.OnVideoClosed();  // but the showing ends first
  engine->Step();
  EXPECT_EQ(calls, 0);
}

TEST_F(VideoAdHandlerTest, OneGatewaySurvivesSceneLoadsAndALaterCopyRemovesItself) {
  auto& first = StartGateway();
  StartScene("Home", {GatewayObject("Gateway again")});
  engine->Step();
  EXPECT_EQ(VideoAdHandler::Instance.Get(), &first);
  EXPECT_TRUE(first.Alive());
  EXPECT_FALSE(platform::SceneObject::Find("Gateway again"));

  // Gone during a showing: its listeners leave the shared video, the reward is harmless.
  const std::size_t rewarded = RewardedListeners();
  int calls = 0;
  first.ShowRewardVideo([&] { ++calls; });
  platform::SceneObject::Destroy(first.Object());
  engine->Step();
  EXPECT_FALSE(VideoAdHandler::Instance);
  EXPECT_EQ(RewardedListeners(), rewarded);
  WatchToTheEnd();
  EXPECT_EQ(calls, 0);
}

TEST_F(VideoAdHandlerTest, WithoutAMediationHandlerNoVideoIsAvailableAndShowingSaysSo) {
  StartScene("Boot", {GatewayObject()});
  auto& g = *VideoAdHandler::Instance;
  EXPECT_FALSE(g.IsRewardedVideoAvailable());
  int calls = 0;
  std::size_t mark = Log::Mark();
  g.ShowRewardVideo([&] { ++calls; });
  g.ShowRewardVideo([&] { ++calls; }, nullptr, nullptr);
  engine->Step();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(ads.Loads().empty());
  // One line for each of the two overloads, and no load: the gateway asks for videos through the
  // mediation handler and has none here.
  EXPECT_EQ(Log::LinesSince(mark),
            (std::vector<std::string>(2, "VideoAdHandler: no Vesk_MediationHandler in this run; no video requested")));
}

}  // namespace

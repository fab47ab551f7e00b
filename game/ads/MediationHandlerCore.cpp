/*
 * Runs one handler's ads from creation to removal and brings their events to the main thread. A
 * derived class calls WakeOnce first, which sets the main-thread queue and the shared video, then
 * StartAds, which initialises the network, subscribes to the video and asks for the first ads. A
 * banner or interstitial request tears down the old object, raises a serial, attaches listeners
 * made by Relay and loads last. Back on the main thread, IsCurrent uses that serial to drop events
 * of a replaced ad. OnGui draws a test panel that drives the same methods.
 */
#include "game/ads/MediationHandlerCore.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdSize.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedVideoAd.h"

namespace game {

using platform::Log;
using platform::ads::AdPosition;
using platform::ads::AdReward;
using platform::ads::AdSize;
using platform::ads::BannerView;
using platform::ads::InterstitialAd;
using platform::ads::RewardedVideoAd;

namespace {

// A double as plain text: "1", "2.5", "0.125".
std::string AmountText(double amount) {
  char buf[64];
  // to_chars writes the shortest text that reads back as the same double, ignores the locale and
  // adds no terminating zero, hence the string is built from the pointer range.
  auto r = std::to_chars(buf, buf + sizeof buf, amount);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

}  // namespace

void MediationHandlerCore::Reflect(platform::TypeBuilder<MediationHandlerCore>& t) {
  t.Field("deltaTime", &MediationHandlerCore::deltaTime)
      .Field("Android_App_id", &MediationHandlerCore::Android_App_id)
      .Field("Android_Banner_id", &MediationHandlerCore::Android_Banner_id)
      .Field("Android_Interstitial_id", &MediationHandlerCore::Android_Interstitial_id)
      .Field("Android_RewardVideo_id", &MediationHandlerCore::Android_RewardVideo_id)
      .Field("Android_NativeAd_id", &MediationHandlerCore::Android_NativeAd_id)
      .Op("DestroyBanner", &MediationHandlerCore::DestroyBanner)
      .Op("RequestInterstitial", &MediationHandlerCore::RequestInterstitial)
      .Op("ShowInterstitial", &MediationHandlerCore::ShowInterstitial)
      .Op("DestroyInterstitial", &MediationHandlerCore::DestroyInterstitial)
      .Op("RequestRewardBasedVideo", &MediationHandlerCore::RequestRewardBasedVideo)
      .Op("ShowRewardBasedVideo", &MediationHandlerCore::ShowRewardBasedVideo);
}

// Defined here, where BannerView and InterstitialAd are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
MediationHandlerCore::MediationHandlerCore() = default;
MediationHandlerCore::~MediationHandlerCore() = default;

// Must succeed before StartAds: until then mainThread_ and rewardBasedVideo are null, so the video
// is neither subscribed nor requested and an interstitial would load without listeners.
bool MediationHandlerCore::WakeOnce(bool isFirst) {
  if (!isFirst) {
    // One handler of a kind per run: the first keeps its ads and listeners.
    duplicate_ = true;
    Object().SetActive(false);
    platform::SceneObject::Destroy(Object());
    return false;
  }
  platform::SceneObject::DontDestroyOnLoad(Object());
  // Taken here, on the main thread: listeners must not ask for the current engine.
  mainThread_ = &platform::Engine::Current().MainThread();
  rewardBasedVideo = &RewardedVideoAd::Instance();
  return true;
}

void MediationHandlerCore::StartAds() {
  platform::ads::AdNetwork::Instance().Initialize(Android_App_id);
  // Subscribed before the first request, so that the loaded or failed event of that request is
  // heard.
  SubscribeRewardBasedVideo();
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void MediationHandlerCore::OnDestroy() {
  // A duplicate never subscribed or started ads, so it has nothing to give back.
  if (duplicate_) return;
  // The video belongs to the network and outlives this handler, so its listeners have to be taken
  // off by hand.
  UnsubscribeRewardBasedVideo();
  bannerView.reset();
  interstitial.reset();
}

template <class... Args>
std::function<void(const Args&...)> MediationHandlerCore::Relay(Source source, std::uint64_t serial,
                                                                void (MediationHandlerCore::*handler)(const Args&...)) {
  // Copied into the listener so that the network's thread does not read this handler's members.
  platform::MainThreadQueue* queue = mainThread_;
  // Weak, so that a listener or a waiting post does not keep a removed handler in memory.
  std::weak_ptr<platform::Component> weak = weak_from_this();
  // The inner lambda copies the arguments, because the references passed in may end once the
  // listener returns, before the main thread runs the post.
  return [queue, weak, source, serial, handler](const Args&... args) {
    // On the network's thread: hand over and return.
    queue->Post([weak, source, serial, handler, args...] {
      auto self = std::static_pointer_cast<MediationHandlerCore>(weak.lock());
      // Checked when the post runs, not when the event is raised: the handler may have gone, or
      // the ad been replaced, while the call waited in the queue. The call that follows is
      // virtual, so overrides in derived handlers are reached.
      if (!self || !self->Alive() || !self->IsCurrent(source, serial)) return;
      ((*self).*handler)(args...);
    });
  };
}

bool MediationHandlerCore::IsCurrent(Source source, std::uint64_t serial) const {
  switch (source) {
    case Source::Banner:
      // If banner 1 is replaced by banner 2, a waiting event with serial 1 no longer matches and
      // is dropped. After DestroyBanner the serial still matches, so the null test is what drops
      // the event.
      return bannerView && serial == bannerSerial_;
    case Source::Interstitial:
      return interstitial && serial == interstitialSerial_;
    case Source::Video:
      // The shared video is never replaced, so its listeners pass serial 0 and it goes unused.
      // Being subscribed is the test: events still queued after unsubscribing are dropped.
      return !videoUnsubscribers_.empty();
  }
  return false;
}

void MediationHandlerCore::SubscribeRewardBasedVideo() {
  // A non-empty list means the listeners are already on; adding them again would run each handler
  // twice per event.
  if (!rewardBasedVideo || !mainThread_ || !videoUnsubscribers_.empty()) return;
  RewardedVideoAd& v = *rewardBasedVideo;
  // Adds a listener and stores the step that removes it again. The event is held by reference, so
  // the stored step relies on the shared video outliving it.
  auto keep = [this](auto& event, auto listener) {
    auto token = event.Add(std::move(listener));
    videoUnsubscribers_.push_back([&event, token] { event.Remove(token); });
  };
  keep(v.OnAdLoaded(), Relay(Source::Video, 0, &MediationHandlerCore::HandleRewardBasedVideoLoaded));
  keep(v.OnAdFailedToLoad(), Relay(Source::Video, 0, &MediationHandlerCore::HandleRewardBasedVideoFailedToLoad));
  keep(v.OnAdOpening(), Relay(Source::Video, 0, &MediationHandlerCore::HandleRewardBasedVideoOpened));
  keep(v.OnAdStarted(), Relay(Source::Video, 0, &MediationHandlerCore::HandleRewardBasedVideoStarted));
  keep(v.OnAdRewarded(), Relay(Source::Video, 0, &MediationHandlerCore::HandleRewardBasedVideoRewarded));
  keep(v.OnAdClosed(), Relay(Source::Video, 0, &MediationHandlerCore::HandleRewardBasedVideoClosed));
  keep(v.OnAdLeavingApplication(),
       Relay(Source::Video, 0, &MediationHandlerCore::HandleRewardBasedVideoLeftApplication));
}

void MediationHandlerCore::UnsubscribeRewardBasedVideo() {
  for (auto& remove : videoUnsubscribers_) remove();
  // Clearing the list also makes IsCurrent refuse video events and lets SubscribeRewardBasedVideo
  // work again.
  videoUnsubscribers_.clear();
}

void MediationHandlerCore::MakeBanner(bool bottom) {
  // The old banner goes first, so this handler holds at most one at a time.
  DestroyBanner();
  bannerView = std::make_unique<BannerView>(Android_Banner_id, AdSize::SmartBanner(),
                                            bottom ? AdPosition::Bottom : AdPosition::Top);
  // Raised before the listeners are made, as each carries the serial of the banner it belongs to.
  const std::uint64_t serial = ++bannerSerial_;
  // Without a main-thread queue there is nowhere to hand events to; the banner still loads, only
  // unheard.
  if (mainThread_) {
    bannerView->OnAdLoaded().Add(Relay(Source::Banner, serial, &MediationHandlerCore::HandleAdLoaded));
    bannerView->OnAdFailedToLoad().Add(Relay(Source::Banner, serial, &MediationHandlerCore::HandleAdFailedToLoad));
    bannerView->OnAdOpening().Add(Relay(Source::Banner, serial, &MediationHandlerCore::HandleAdOpened));
    bannerView->OnAdClosed().Add(Relay(Source::Banner, serial, &MediationHandlerCore::HandleAdClosed));
    bannerView->OnAdLeavingApplication().Add(
        Relay(Source::Banner, serial, &MediationHandlerCore::HandleAdLeftApplication));
  }
  // Loading comes last, so that an early result finds the listeners in place.
  bannerView->LoadAd(CreateAdRequest());
}

void MediationHandlerCore::DestroyBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

void MediationHandlerCore::RequestInterstitial() {
  // Drops the previous interstitial even if it was loaded and never shown; calling this again
  // costs a ready ad.
  DestroyInterstitial();
  interstitial = std::make_unique<InterstitialAd>(Android_Interstitial_id);
  // Same scheme as in MakeBanner, with its own counter, so a new banner does not invalidate the
  // interstitial's events.
  const std::uint64_t serial = ++interstitialSerial_;
  if (mainThread_) {
    interstitial->OnAdLoaded().Add(
        Relay(Source::Interstitial, serial, &MediationHandlerCore::HandleInterstitialLoaded));
    interstitial->OnAdFailedToLoad().Add(
        Relay(Source::Interstitial, serial, &MediationHandlerCore::HandleInterstitialFailedToLoad));
    interstitial->OnAdOpening().Add(
        Relay(Source::Interstitial, serial, &MediationHandlerCore::HandleInterstitialOpened));
    interstitial->OnAdClosed().Add(
        Relay(Source::Interstitial, serial, &MediationHandlerCore::HandleInterstitialClosed));
    interstitial->OnAdLeavingApplication().Add(
        Relay(Source::Interstitial, serial, &MediationHandlerCore::HandleInterstitialLeftApplication));
  }
  interstitial->LoadAd(CreateAdRequest());
}

void MediationHandlerCore::DestroyInterstitial() {
  if (!interstitial) return;
  interstitial->Destroy();
  // Null from here on: ShowInterstitial then only logs until RequestInterstitial is called again.
  interstitial.reset();
}

void MediationHandlerCore::BeforeFullScreen() {
  // While another full-screen ad is up the network refuses the show; the banner stays.
  if (ClearsBannerForFullScreen() && !platform::ads::AdNetwork::Instance().Screen().CoversScreen()) DestroyBanner();
}

void MediationHandlerCore::ShowInterstitial() {
  // Nothing is requested or remembered here; the caller has to ask again once an ad has loaded.
  if (!interstitial || !interstitial->IsLoaded()) {
    Log::Write("Interstitial is not ready yet");
    return;
  }
  // Only after the readiness test, so that the banner is not removed for an ad that cannot be
  // shown yet.
  BeforeFullScreen();
  interstitial->Show();
}

void MediationHandlerCore::RequestRewardBasedVideo() {
  // Unlike the other two requests this makes no new object and adds no listeners; those from
  // SubscribeRewardBasedVideo serve each load.
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(CreateAdRequest(), Android_RewardVideo_id);
}

void MediationHandlerCore::ShowRewardBasedVideo() {
  if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
    Log::Write("Reward based video ad is not ready yet");
    return;
  }
  BeforeFullScreen();
  rewardBasedVideo->Show();
}

void MediationHandlerCore::OnGui(platform::Gui& gui) {
  if (!PanelVisible() || duplicate_) return;
  const float W = gui.Width(), H = gui.Height();
  gui.Label({0, 0, W, H}, FrameRateText(deltaTime), static_cast<int>(H * 0.06f), {0, 0, 0.5f, 1},
            platform::GuiAlignment::LowerRight);
  // Positions are fractions of the screen. At 1000 by 500, "Show Interstitial" lands at 100, 287.5
  // and measures 350 by 75. Rows are 0.175 apart and buttons 0.15 high, which leaves a small gap
  // between them.
  std::vector<PanelButton> buttons = {
      {"Request\nBanner", 0.10f, 0.05f, [this] { PanelRequestBanner(); }},
      {"Destroy\nBanner", 0.10f, 0.225f, [this] { DestroyBanner(); }},
      {"Request\nInterstitial", 0.10f, 0.40f, [this] { RequestInterstitial(); }},
      {"Show\nInterstitial", 0.10f, 0.575f, [this] { ShowInterstitial(); }},
      {"Destroy\nInterstitial", 0.10f, 0.75f, [this] { DestroyInterstitial(); }},
      {"Request\nRewarded Video", 0.55f, 0.40f, [this] { RequestRewardBasedVideo(); }},
      {"Show\nRewarded Video", 0.55f, 0.575f, [this] { ShowRewardBasedVideo(); }},
  };
  for (auto& extra : ExtraPanelButtons()) buttons.push_back(std::move(extra));
  const int fontSize = static_cast<int>(W * 0.035f);
  // The action runs at once, inside the loop. That is fine for actions that replace or destroy
  // ads, since the button list is local to this call.
  for (const PanelButton& b : buttons)
    if (gui.Button({W * b.x, H * b.y, W * 0.35f, H * 0.15f}, b.caption, fontSize) && b.action) b.action();
  gui.Label({W * 0.55f, H * 0.925f, W * 0.35f, H * 0.05f}, PanelMessage());
}

std::string MediationHandlerCore::FrameRateText(float smoothedFrameTime) {
  long long fps = 0;
  // Zero, negative and NaN times fail this test and give "0 fps".
  if (smoothedFrameTime > 0) {
    const double rate = 1.0 / static_cast<double>(smoothedFrameTime);
    // Rounded half away from zero, and kept to a sane range.
    if (std::isfinite(rate)) fps = std::llround(std::min(rate, 1e9));
  }
  return std::to_string(fps) + " fps";
}

void MediationHandlerCore::HandleAdLoaded() { Log::Write("HandleAdLoaded event received"); }

void MediationHandlerCore::HandleAdFailedToLoad(const std::string& message) {
  // A failed load is only logged here; a retry is left to handlers that override this.
  Log::Write("HandleFailedToReceiveAd event received with message: " + message);
}

void MediationHandlerCore::HandleAdOpened() { Log::Write("HandleAdOpened event received"); }
void MediationHandlerCore::HandleAdClosed() { Log::Write("HandleAdClosed event received"); }
void MediationHandlerCore::HandleAdLeftApplication() { Log::Write("HandleAdLeftApplication event received"); }
void MediationHandlerCore::HandleInterstitialLoaded() { Log::Write("HandleInterstitialLoaded event received"); }

void MediationHandlerCore::HandleInterstitialFailedToLoad(const std::string& message) {
  Log::Write("HandleInterstitialFailedToLoad event received with message: " + message);
}

void MediationHandlerCore::HandleInterstitialOpened() { Log::Write("HandleInterstitialOpened event received"); }

void MediationHandlerCore::HandleInterstitialClosed() {
  Log::Write("HandleInterstitialClosed event received");
  // Prepares the next interstitial as soon as one closes. This runs from the main-thread queue,
  // not inside the closed ad's own event, so that ad can be destroyed here; its events still
  // waiting carry the old serial and are dropped.
  RequestInterstitial();
}

void MediationHandlerCore::HandleInterstitialLeftApplication() {
  Log::Write("HandleInterstitialLeftApplication event received");
}

void MediationHandlerCore::HandleRewardBasedVideoLoaded() { Log::Write("HandleRewardBasedVideoLoaded event received"); }

void MediationHandlerCore::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Log::Write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void MediationHandlerCore::HandleRewardBasedVideoOpened() { Log::Write("HandleRewardBasedVideoOpened event received"); }

void MediationHandlerCore::HandleRewardBasedVideoStarted() {
  Log::Write("HandleRewardBasedVideoStarted event received");
}

// Asks for no new video, unlike the interstitial; ChiefMediationHandler overrides this to do so.
void MediationHandlerCore::HandleRewardBasedVideoClosed() { Log::Write("HandleRewardBasedVideoClosed event received"); }

void MediationHandlerCore::HandleRewardBasedVideoRewarded(const AdReward& reward) {
  // An amount of 10 with type "coins" ends the line with "for 10 coins". Nothing is granted here;
  // the reward is only logged.
  Log::Write("HandleRewardBasedVideoRewarded event received for " + AmountText(reward.amount) + " " + reward.type);
}

void MediationHandlerCore::HandleRewardBasedVideoLeftApplication() {
  Log::Write("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace game

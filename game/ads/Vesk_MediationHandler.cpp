#include "game/ads/Vesk_MediationHandler.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/ads/AdLaunchOptions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/gui/Gui.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdRequestBuilder.h"
#include "platform/services/ads/AdSize.h"
#include "platform/services/ads/BannerView.h"
#include "platform/services/ads/InterstitialAd.h"
#include "platform/services/ads/RewardedVideoAd.h"
#include "platform/settings/StoredSettings.h"
#include "platform/time/Time.h"

using platform::Log;
using platform::ads::AdPosition;
using platform::ads::AdReward;
using platform::ads::AdSize;
using platform::ads::BannerView;
using platform::ads::InterstitialAd;
using platform::ads::RewardedVideoAd;

platform::Ref<Vesk_MediationHandler> Vesk_MediationHandler::Instance;
std::string Vesk_MediationHandler::outputMessage;

namespace {

// A double as plain text: "1", "2.5", "0.125".
std::string AmountText(double amount) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, amount);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

}  // namespace

void Vesk_MediationHandler::Reflect(platform::TypeBuilder<Vesk_MediationHandler>& t) {
  t.Field("ShowTestSuite", &Vesk_MediationHandler::ShowTestSuite)
      .Field("deltaTime", &Vesk_MediationHandler::deltaTime)
      .Field("Android_App_id", &Vesk_MediationHandler::Android_App_id)
      .Field("Android_Banner_id", &Vesk_MediationHandler::Android_Banner_id)
      .Field("Android_Interstitial_id", &Vesk_MediationHandler::Android_Interstitial_id)
      .Field("Android_RewardVideo_id", &Vesk_MediationHandler::Android_RewardVideo_id)
      .Field("Android_NativeAd_id", &Vesk_MediationHandler::Android_NativeAd_id)
      .Field("InterstitialFailedToLoadChecker", &Vesk_MediationHandler::InterstitialFailedToLoadChecker)
      .Op("RequestBanner", &Vesk_MediationHandler::RequestBanner)
      .Op("DestroyBanner", &Vesk_MediationHandler::DestroyBanner)
      .Op("RequestInterstitial", &Vesk_MediationHandler::RequestInterstitial)
      .Op("ShowInterstitial", &Vesk_MediationHandler::ShowInterstitial)
      .Op("DestroyInterstitial", &Vesk_MediationHandler::DestroyInterstitial)
      .Op("RequestRewardBasedVideo", &Vesk_MediationHandler::RequestRewardBasedVideo)
      .Op("ShowRewardBasedVideo", &Vesk_MediationHandler::ShowRewardBasedVideo);
}

Vesk_MediationHandler::Vesk_MediationHandler() = default;
Vesk_MediationHandler::~Vesk_MediationHandler() = default;

void Vesk_MediationHandler::Awake() {
  if (Vesk_MediationHandler* live = Instance.Get(); live && live != this) {
    // One handler per run: the first keeps its ads and listeners.
    duplicate_ = true;
    Object().SetActive(false);
    platform::SceneObject::Destroy(Object());
    return;
  }
  if (platform::StoredSettings::GetInt("SetVolume", 0) == 0) {
    platform::StoredSettings::SetInt("SetVolume", 1);
    platform::StoredSettings::SetFloat("BGMVolume", 1.0f);
    platform::StoredSettings::SetFloat("SoundVolume", 1.0f);
  }
  Instance = this;
  platform::SceneObject::DontDestroyOnLoad(Object());
  // Taken here, on the main thread: listeners must not ask for the current engine.
  mainThread_ = &platform::Engine::Current().MainThread();
  rewardBasedVideo = &RewardedVideoAd::Instance();
  ApplyLaunchOptions();
}

void Vesk_MediationHandler::ApplyLaunchOptions() {
  const AdLaunchOptions& o = AdLaunchOptions::Current();
  if (!o.appId.empty()) Android_App_id = o.appId;
  if (!o.bannerId.empty()) Android_Banner_id = o.bannerId;
  if (!o.interstitialId.empty()) Android_Interstitial_id = o.interstitialId;
  if (!o.rewardedVideoId.empty()) Android_RewardVideo_id = o.rewardedVideoId;
  if (o.showTestSuite) ShowTestSuite = true;
}

void Vesk_MediationHandler::Start() {
  if (duplicate_) return;
  platform::ads::AdNetwork::Instance().Initialize(Android_App_id);
  SubscribeRewardBasedVideo();
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void Vesk_MediationHandler::Update() {
  deltaTime += (platform::Time::deltaTime() - deltaTime) * 0.1f;
}

void Vesk_MediationHandler::OnDestroy() {
  if (duplicate_) return;
  UnsubscribeRewardBasedVideo();
  bannerView.reset();
  interstitial.reset();
  if (!Instance || Instance.Get() == this) Instance.Reset();
}

template <class... Args>
std::function<void(const Args&...)> Vesk_MediationHandler::Relay(Source source, std::uint64_t serial,
                                                                 void (Vesk_MediationHandler::*handler)(const Args&...)) {
  platform::MainThreadQueue* queue = mainThread_;
  std::weak_ptr<platform::Component> weak = weak_from_this();
  return [queue, weak, source, serial, handler](const Args&... args) {
    // On the network's thread: hand over and return.
    queue->Post([weak, source, serial, handler, args...] {
      auto self = std::static_pointer_cast<Vesk_MediationHandler>(weak.lock());
      if (!self || !self->Alive() || !self->IsCurrent(source, serial)) return;
      ((*self).*handler)(args...);
    });
  };
}

bool Vesk_MediationHandler::IsCurrent(Source source, std::uint64_t serial) const {
  switch (source) {
    case Source::Banner: return bannerView && serial == bannerSerial_;
    case Source::Interstitial: return interstitial && serial == interstitialSerial_;
    case Source::Video: return !videoUnsubscribers_.empty();
  }
  return false;
}

void Vesk_MediationHandler::SubscribeRewardBasedVideo() {
  if (!rewardBasedVideo || !mainThread_ || !videoUnsubscribers_.empty()) return;
  RewardedVideoAd& v = *rewardBasedVideo;
  auto keep = [this](auto& event, auto listener) {
    auto token = event.Add(std::move(listener));
    videoUnsubscribers_.push_back([&event, token] { event.Remove(token); });
  };
  keep(v.OnAdLoaded(), Relay(Source::Video, 0, &Vesk_MediationHandler::HandleRewardBasedVideoLoaded));
  keep(v.OnAdFailedToLoad(), Relay(Source::Video, 0, &Vesk_MediationHandler::HandleRewardBasedVideoFailedToLoad));
  keep(v.OnAdOpening(), Relay(Source::Video, 0, &Vesk_MediationHandler::HandleRewardBasedVideoOpened));
  keep(v.OnAdStarted(), Relay(Source::Video, 0, &Vesk_MediationHandler::HandleRewardBasedVideoStarted));
  keep(v.OnAdRewarded(), Relay(Source::Video, 0, &Vesk_MediationHandler::HandleRewardBasedVideoRewarded));
  keep(v.OnAdClosed(), Relay(Source::Video, 0, &Vesk_MediationHandler::HandleRewardBasedVideoClosed));
  keep(v.OnAdLeavingApplication(),
       Relay(Source::Video, 0, &Vesk_MediationHandler::HandleRewardBasedVideoLeftApplication));
}

void Vesk_MediationHandler::UnsubscribeRewardBasedVideo() {
  for (auto& remove : videoUnsubscribers_) remove();
  videoUnsubscribers_.clear();
}

platform::ads::AdRequest Vesk_MediationHandler::CreateAdRequest() const {
  // The players are children: every request is child-directed and asks for
  // non-personalised ads ("npa" is the networks' usual extra for that).
  return platform::ads::AdRequestBuilder().TagForChildDirectedTreatment(true).AddExtra("npa", "1").Build();
}

void Vesk_MediationHandler::RequestBanner(std::string position) {
  DestroyBanner();
  const AdPosition edge = position == "BOTTOM" ? AdPosition::Bottom : AdPosition::Top;
  bannerView = std::make_unique<BannerView>(Android_Banner_id, AdSize::SmartBanner(), edge);
  const std::uint64_t serial = ++bannerSerial_;
  if (mainThread_) {
    bannerView->OnAdLoaded().Add(Relay(Source::Banner, serial, &Vesk_MediationHandler::HandleAdLoaded));
    bannerView->OnAdFailedToLoad().Add(Relay(Source::Banner, serial, &Vesk_MediationHandler::HandleAdFailedToLoad));
    bannerView->OnAdOpening().Add(Relay(Source::Banner, serial, &Vesk_MediationHandler::HandleAdOpened));
    bannerView->OnAdClosed().Add(Relay(Source::Banner, serial, &Vesk_MediationHandler::HandleAdClosed));
    bannerView->OnAdLeavingApplication().Add(
        Relay(Source::Banner, serial, &Vesk_MediationHandler::HandleAdLeftApplication));
  }
  bannerView->LoadAd(CreateAdRequest());
}

void Vesk_MediationHandler::DestroyBanner() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

void Vesk_MediationHandler::RequestInterstitial() {
  DestroyInterstitial();
  interstitial = std::make_unique<InterstitialAd>(Android_Interstitial_id);
  const std::uint64_t serial = ++interstitialSerial_;
  if (mainThread_) {
    interstitial->OnAdLoaded().Add(Relay(Source::Interstitial, serial, &Vesk_MediationHandler::HandleInterstitialLoaded));
    interstitial->OnAdFailedToLoad().Add(
        Relay(Source::Interstitial, serial, &Vesk_MediationHandler::HandleInterstitialFailedToLoad));
    interstitial->OnAdOpening().Add(
        Relay(Source::Interstitial, serial, &Vesk_MediationHandler::HandleInterstitialOpened));
    interstitial->OnAdClosed().Add(
        Relay(Source::Interstitial, serial, &Vesk_MediationHandler::HandleInterstitialClosed));
    interstitial->OnAdLeavingApplication().Add(
        Relay(Source::Interstitial, serial, &Vesk_MediationHandler::HandleInterstitialLeftApplication));
  }
  interstitial->LoadAd(CreateAdRequest());
}

void Vesk_MediationHandler::DestroyInterstitial() {
  if (!interstitial) return;
  interstitial->Destroy();
  interstitial.reset();
}

void Vesk_MediationHandler::ShowInterstitial() {
  if (!interstitial || !interstitial->IsLoaded()) {
    Log::Write("Interstitial is not ready yet");
    return;
  }
  // While another full-screen ad is up the network refuses the show; the banner stays.
  if (!platform::ads::AdNetwork::Instance().Screen().CoversScreen()) DestroyBanner();
  interstitial->Show();
}

void Vesk_MediationHandler::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->LoadAd(CreateAdRequest(), Android_RewardVideo_id);
}

void Vesk_MediationHandler::ShowRewardBasedVideo() {
  if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
    Log::Write("Reward based video ad is not ready yet");
    return;
  }
  if (!platform::ads::AdNetwork::Instance().Screen().CoversScreen()) DestroyBanner();
  rewardBasedVideo->Show();
}

void Vesk_MediationHandler::OnGui(platform::Gui& gui) {
  if (!ShowTestSuite || duplicate_) return;
  const float W = gui.Width(), H = gui.Height();
  gui.Label({0, 0, W, H}, FrameRateText(deltaTime), static_cast<int>(H * 0.06f), {0, 0, 0.5f, 1},
            platform::GuiAlignment::LowerRight);
  struct Entry {
    const char* caption;
    float x, y;
    void (*action)(Vesk_MediationHandler&);
  };
  static const Entry entries[] = {
      {"Request\nBanner", 0.10f, 0.05f, [](Vesk_MediationHandler& h) { h.RequestBanner("BOTTOM"); }},
      {"Destroy\nBanner", 0.10f, 0.225f, [](Vesk_MediationHandler& h) { h.DestroyBanner(); }},
      {"Request\nInterstitial", 0.10f, 0.40f, [](Vesk_MediationHandler& h) { h.RequestInterstitial(); }},
      {"Show\nInterstitial", 0.10f, 0.575f, [](Vesk_MediationHandler& h) { h.ShowInterstitial(); }},
      {"Destroy\nInterstitial", 0.10f, 0.75f, [](Vesk_MediationHandler& h) { h.DestroyInterstitial(); }},
      {"Request\nRewarded Video", 0.55f, 0.40f, [](Vesk_MediationHandler& h) { h.RequestRewardBasedVideo(); }},
      {"Show\nRewarded Video", 0.55f, 0.575f, [](Vesk_MediationHandler& h) { h.ShowRewardBasedVideo(); }},
  };
  const int fontSize = static_cast<int>(W * 0.035f);
  for (const Entry& e : entries)
    if (gui.Button({W * e.x, H * e.y, W * 0.35f, H * 0.15f}, e.caption, fontSize)) e.action(*this);
  gui.Label({W * 0.55f, H * 0.925f, W * 0.35f, H * 0.05f}, outputMessage);
}

const std::string& Vesk_MediationHandler::OutputMessage() { return outputMessage; }
void Vesk_MediationHandler::SetOutputMessage(std::string message) { outputMessage = std::move(message); }

std::string Vesk_MediationHandler::FrameRateText(float smoothedFrameTime) {
  long long fps = 0;
  if (smoothedFrameTime > 0) {
    const double rate = 1.0 / static_cast<double>(smoothedFrameTime);
    // Rounded half away from zero, and kept to a sane range.
    if (std::isfinite(rate)) fps = std::llround(std::min(rate, 1e9));
  }
  return std::to_string(fps) + " fps";
}

void Vesk_MediationHandler::HandleAdLoaded() { Log::Write("HandleAdLoaded event received"); }

void Vesk_MediationHandler::HandleAdFailedToLoad(const std::string& message) {
  Log::Write("HandleFailedToReceiveAd event received with message: " + message);
}

void Vesk_MediationHandler::HandleAdOpened() { Log::Write("HandleAdOpened event received"); }
void Vesk_MediationHandler::HandleAdClosed() { Log::Write("HandleAdClosed event received"); }
void Vesk_MediationHandler::HandleAdLeftApplication() { Log::Write("HandleAdLeftApplication event received"); }
void Vesk_MediationHandler::HandleInterstitialLoaded() { Log::Write("HandleInterstitialLoaded event received"); }

void Vesk_MediationHandler::HandleInterstitialFailedToLoad(const std::string& message) {
  Log::Write("HandleInterstitialFailedToLoad event received with message: " + message);
  InterstitialFailedToLoadChecker += 1;
  if (InterstitialFailedToLoadChecker <= 2) RequestInterstitial();
}

void Vesk_MediationHandler::HandleInterstitialOpened() { Log::Write("HandleInterstitialOpened event received"); }

void Vesk_MediationHandler::HandleInterstitialClosed() {
  Log::Write("HandleInterstitialClosed event received");
  RequestInterstitial();
}

void Vesk_MediationHandler::HandleInterstitialLeftApplication() {
  Log::Write("HandleInterstitialLeftApplication event received");
}

void Vesk_MediationHandler::HandleRewardBasedVideoLoaded() {
  Log::Write("HandleRewardBasedVideoLoaded event received");
}

void Vesk_MediationHandler::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Log::Write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void Vesk_MediationHandler::HandleRewardBasedVideoOpened() {
  Log::Write("HandleRewardBasedVideoOpened event received");
}

void Vesk_MediationHandler::HandleRewardBasedVideoStarted() {
  Log::Write("HandleRewardBasedVideoStarted event received");
}

void Vesk_MediationHandler::HandleRewardBasedVideoClosed() {
  Log::Write("HandleRewardBasedVideoClosed event received");
}

void Vesk_MediationHandler::HandleRewardBasedVideoRewarded(const AdReward& reward) {
  Log::Write("HandleRewardBasedVideoRewarded event received for " + AmountText(reward.amount) + " " + reward.type);
}

void Vesk_MediationHandler::HandleRewardBasedVideoLeftApplication() {
  Log::Write("HandleRewardBasedVideoLeftApplication event received");
}

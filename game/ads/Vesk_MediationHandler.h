#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/GuiPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdReward.h"

namespace platform {
template <class T>
class TypeBuilder;
class MainThreadQueue;
namespace ads {
class BannerView;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace ads
}  // namespace platform

// The game's one gateway to the ad network: a banner at the top or bottom edge, an
// interstitial between scenes and the network's shared rewarded video. It comes with
// the first scene that holds it, survives every later load and is reached through
// Instance; a copy that a later scene brings removes itself.
//
// The network raises its events on its own thread. Every listener here only posts the
// matching Handle... call to the main thread (in the order the network raised them);
// events of a banner or interstitial that has been replaced or destroyed meanwhile are
// dropped there.
//
// ShowTestSuite defaults to true; the Boot template turns it off for players and
// AdLaunchOptions (--test-panel) turns it on again.
class Vesk_MediationHandler : public platform::Component, public platform::GuiPanel {
 public:
  static void Reflect(platform::TypeBuilder<Vesk_MediationHandler>& t);
  Vesk_MediationHandler();
  ~Vesk_MediationHandler() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The test panel, while ShowTestSuite is on: frame rate, a button per ad operation
  // and the output message.
  void OnGui(platform::Gui& gui) override;

  // The live handler; empty before the first one wakes and once it is gone.
  static platform::Ref<Vesk_MediationHandler> Instance;

  // "BOTTOM" puts the banner at the bottom edge, any other text at the top.
  void RequestBanner(std::string position);
  void DestroyBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void DestroyInterstitial();
  void RequestRewardBasedVideo();
  void ShowRewardBasedVideo();
  // The request every load of this handler uses: child-directed and non-personalised,
  // nothing else.
  platform::ads::AdRequest CreateAdRequest() const;

  // The line at the bottom of the test panel.
  static const std::string& OutputMessage();
  static void SetOutputMessage(std::string message);

  // The frame-rate label of the test panel for a smoothed frame time ("0 fps" before
  // there is one).
  static std::string FrameRateText(float smoothedFrameTime);

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(const platform::ads::AdReward& reward);
  void HandleRewardBasedVideoLeftApplication();

  bool ShowTestSuite = true;
  // Null when there is none (never requested, or destroyed).
  std::unique_ptr<platform::ads::BannerView> bannerView;
  std::unique_ptr<platform::ads::InterstitialAd> interstitial;
  // The network's shared video (set when the handler wakes). Others may add listeners
  // to its events; they too are called on the network's thread.
  platform::ads::RewardedVideoAd* rewardBasedVideo = nullptr;
  float deltaTime = 0;
  // Deployment values, set in the scene or template; see AdLaunchOptions for overrides.
  std::string Android_App_id;
  std::string Android_Banner_id;
  std::string Android_Interstitial_id;
  std::string Android_RewardVideo_id;
  std::string Android_NativeAd_id;
  int InterstitialFailedToLoadChecker = 0;

 private:
  enum class Source { Banner, Interstitial, Video };

  // A listener for the network's thread that posts `handler` to the main thread, where
  // it runs only if this handler lives and the ad is still the current one.
  template <class... Args>
  std::function<void(const Args&...)> Relay(Source source, std::uint64_t serial,
                                            void (Vesk_MediationHandler::*handler)(const Args&...));
  bool IsCurrent(Source source, std::uint64_t serial) const;
  void SubscribeRewardBasedVideo();
  void UnsubscribeRewardBasedVideo();
  void ApplyLaunchOptions();

  static std::string outputMessage;

  platform::MainThreadQueue* mainThread_ = nullptr;
  std::uint64_t bannerSerial_ = 0;
  std::uint64_t interstitialSerial_ = 0;
  std::vector<std::function<void()>> videoUnsubscribers_;
  bool duplicate_ = false;
};

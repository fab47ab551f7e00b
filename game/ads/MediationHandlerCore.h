#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/GuiPanel.h"
#include "platform/scene/Component.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdReward.h"

namespace platform {
template <class T>
class TypeBuilder;
class Gui;
class MainThreadQueue;
namespace ads {
class BannerView;
class InterstitialAd;
class RewardedVideoAd;
}  // namespace ads
}  // namespace platform

namespace game {

// What the game's mediation handlers share: the ad objects over the network, their
// requests and shows, the event handlers with their log lines, and the test panel.
// Each handler decides its own policies (request options, banner edge, retries,
// whether a full-screen ad removes the banner, when the panel shows).
//
// The network raises its events on its own thread. Every listener here only posts the
// matching Handle... call to the main thread (in the order the network raised them);
// events of a banner or interstitial that has been replaced or destroyed meanwhile are
// dropped there.
class MediationHandlerCore : public platform::Component, public platform::GuiPanel {
 public:
  static void Reflect(platform::TypeBuilder<MediationHandlerCore>& t);
  MediationHandlerCore();
  ~MediationHandlerCore() override;

  void OnDestroy() override;
  void OnGui(platform::Gui& gui) override;

  void DestroyBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void DestroyInterstitial();
  void RequestRewardBasedVideo();
  void ShowRewardBasedVideo();
  virtual platform::ads::AdRequest CreateAdRequest() const = 0;

  // The frame-rate label of the test panel for a smoothed frame time ("0 fps" before
  // there is one).
  static std::string FrameRateText(float smoothedFrameTime);

  virtual void HandleAdLoaded();
  virtual void HandleAdFailedToLoad(const std::string& message);
  virtual void HandleAdOpened();
  virtual void HandleAdClosed();
  virtual void HandleAdLeftApplication();
  virtual void HandleInterstitialLoaded();
  virtual void HandleInterstitialFailedToLoad(const std::string& message);
  virtual void HandleInterstitialOpened();
  virtual void HandleInterstitialClosed();
  virtual void HandleInterstitialLeftApplication();
  virtual void HandleRewardBasedVideoLoaded();
  virtual void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  virtual void HandleRewardBasedVideoOpened();
  virtual void HandleRewardBasedVideoStarted();
  virtual void HandleRewardBasedVideoClosed();
  virtual void HandleRewardBasedVideoRewarded(const platform::ads::AdReward& reward);
  virtual void HandleRewardBasedVideoLeftApplication();

  // Null when there is none (never requested, or destroyed).
  std::unique_ptr<platform::ads::BannerView> bannerView;
  std::unique_ptr<platform::ads::InterstitialAd> interstitial;
  // The network's shared video (set when the handler wakes). Others may add listeners
  // to its events; they too are called on the network's thread.
  platform::ads::RewardedVideoAd* rewardBasedVideo = nullptr;
  float deltaTime = 0;
  // Deployment values, set in the scene or template.
  std::string Android_App_id;
  std::string Android_Banner_id;
  std::string Android_Interstitial_id;
  std::string Android_RewardVideo_id;
  std::string Android_NativeAd_id;

 protected:
  // The first copy of a handler class wakes with this; a later one is removed.
  // Returns false for a copy that removed itself.
  bool WakeOnce(bool isFirst);
  // Initialises the network and asks for the first video and interstitial.
  void StartAds();
  void MakeBanner(bool bottom);
  bool IsDuplicate() const { return duplicate_; }

  struct PanelButton {
    const char* caption;
    float x, y;
    std::function<void()> action;
  };
  // The panel's buttons beyond the seven every handler has; "Request\nBanner" calls
  // PanelRequestBanner.
  virtual std::vector<PanelButton> ExtraPanelButtons() { return {}; }
  virtual void PanelRequestBanner() = 0;
  virtual bool PanelVisible() const = 0;
  virtual const std::string& PanelMessage() const = 0;
  // Whether showing a full-screen ad removes the banner first.
  virtual bool ClearsBannerForFullScreen() const = 0;

 private:
  enum class Source { Banner, Interstitial, Video };

  // A listener for the network's thread that posts `handler` to the main thread, where
  // it runs only if this handler lives and the ad is still the current one.
  template <class... Args>
  std::function<void(const Args&...)> Relay(Source source, std::uint64_t serial,
                                            void (MediationHandlerCore::*handler)(const Args&...));
  bool IsCurrent(Source source, std::uint64_t serial) const;
  void SubscribeRewardBasedVideo();
  void UnsubscribeRewardBasedVideo();
  void BeforeFullScreen();

  platform::MainThreadQueue* mainThread_ = nullptr;
  std::uint64_t bannerSerial_ = 0;
  std::uint64_t interstitialSerial_ = 0;
  std::vector<std::function<void()>> videoUnsubscribers_;
  bool duplicate_ = false;
};

}  // namespace game

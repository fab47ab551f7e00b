#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/ads/IAdNetworkFactory.h"
#include "kit/ads/IBannerAd.h"
#include "kit/ads/IInterstitialAd.h"
#include "kit/ads/IRewardedVideoAd.h"
#include "kit/common/KitCallbacks.h"

namespace Oskavel::Ads::Impl {

// Drives one ad network, obtained from the factory, for banners, interstitials and
// rewarded videos.
//
// Each show request subscribes its own listeners to the network's failure, close
// (and completion) events. The request's first show failure or close ends it: all
// of its listeners go before its caller is called back, so it answers onFailed or
// onClosed once and later events of its kind reach only newer requests. While it is
// open, each load failure is reported to onFailed and retried from the fetch-failure
// listener, at most RetryTimes times per kind, counted since the last tagged show
// request of that kind. The network's events are re-raised as the handler's own, but only
// their first occurrence: each forwarding listener unsubscribes itself after use.
//
// Networks may raise events from inside the call that causes them; listeners are
// written to be re-entered.
class SingleAdvertisementHandler : public Api::IAdHandler {
 public:
  static constexpr std::int32_t RetryTimes = 5;

  // Throws ArgumentNullError without a factory and NullReferenceError when the
  // factory produces no network.
  explicit SingleAdvertisementHandler(std::shared_ptr<Api::IAdNetworkFactory> factory);
  ~SingleAdvertisementHandler() override;
  SingleAdvertisementHandler(const SingleAdvertisementHandler&) = delete;
  SingleAdvertisementHandler& operator=(const SingleAdvertisementHandler&) = delete;

  std::string Identifier() const override;
  void ShowInterstitialAd(const NotificationCallback& onClosed, const NotificationCallback& onFailed) override;
  void ShowInterstitialAd(const std::string& tag, const NotificationCallback& onClosed,
                          const NotificationCallback& onFailed) override;
  void ShowRewardedVideoAd(const NotificationCallback& onSucces, const NotificationCallback& onClosed,
                           const NotificationCallback& onFailed) override;
  void ShowRewardedVideoAd(const std::string& tag, const NotificationCallback& onSucces,
                           const NotificationCallback& onClosed, const NotificationCallback& onFailed) override;
  void ShowBannerAd() override;
  void HideBannerAd() override;
  void PreloadInterstitialAd() override;
  void PreloadRewardedVideoAd() override;

  Common::MessageEventSource& OnBannerAdLoaded() override { return _onBannerAdLoaded; }
  Common::MessageEventSource& OnBannerAdError() override { return _onBannerAdError; }
  Common::MessageEventSource& OnInterstitialAdAvailable() override { return _onInterstitialAdAvailable; }
  Common::MessageEventSource& OnInterstitialAdShow() override { return _onInterstitialAdShow; }
  Common::MessageEventSource& OnInterstitialAdHide() override { return _onInterstitialAdHide; }
  Common::MessageEventSource& OnInterstitialAdShowFailed() override { return _onInterstitialAdShowFailed; }
  Common::MessageEventSource& OnInterstitialAdFetchFailed() override { return _onInterstitialAdFetchFailed; }
  Common::MessageEventSource& OnRewardedVideoAdAvailable() override { return _onRewardedVideoAdAvailable; }
  Common::MessageEventSource& OnRewardedVideoAdShow() override { return _onRewardedVideoAdShow; }
  Common::MessageEventSource& OnRewardedVideoAdHide() override { return _onRewardedVideoAdHide; }
  Common::MessageEventSource& OnRewardedVideoAdShowFailed() override { return _onRewardedVideoAdShowFailed; }
  Common::MessageEventSource& OnRewardedVideoAdFetchFailed() override { return _onRewardedVideoAdFetchFailed; }
  Common::MessageEventSource& OnRewardedVideoAdResultComplete() override { return _onRewardedVideoAdResultComplete; }

  // Preload for a placement; the empty tag takes the network's untagged call.
  void PreloadInterstitialAd(const std::string& tag);
  void PreloadRewardedVideoAd(const std::string& tag);

 private:
  struct Forwarding;
  struct InterstitialRequest;
  struct RewardedVideoRequest;

  void Forward(Common::MessageEventSource& source, Common::MessageEvent SingleAdvertisementHandler::*target);
  void SubscribeBannerEvents();
  void SubscribeInterstitialEvents();
  void SubscribeRewardedVideoEvents();
  void UnSubscribeBannerEvents();
  void UnSubscribeInterstitialEvents();
  void UnSubscribeRewardedVideoEvents();

  Common::MessageEvent _onBannerAdLoaded;
  Common::MessageEvent _onBannerAdError;
  Common::MessageEvent _onInterstitialAdAvailable;
  Common::MessageEvent _onInterstitialAdShow;
  Common::MessageEvent _onInterstitialAdHide;
  Common::MessageEvent _onInterstitialAdShowFailed;
  Common::MessageEvent _onInterstitialAdFetchFailed;
  Common::MessageEvent _onRewardedVideoAdAvailable;
  Common::MessageEvent _onRewardedVideoAdShow;
  Common::MessageEvent _onRewardedVideoAdHide;
  Common::MessageEvent _onRewardedVideoAdShowFailed;
  Common::MessageEvent _onRewardedVideoAdFetchFailed;
  Common::MessageEvent _onRewardedVideoAdResultComplete;

  // Three views of the one network.
  std::shared_ptr<Api::IBannerAd> _bannerAd;
  std::shared_ptr<Api::IInterstitialAd> _interstitialAd;
  std::shared_ptr<Api::IRewardedVideoAd> _rewardedVideoAd;

  std::int32_t _interstitialFetchRetryCounter = 0;
  std::int32_t _rewardedVideoFetchRetryCounter = 0;

  // Listeners reach the handler through this non-owning link. A network can outlive
  // the handler (a factory may hand out a shared one), and its leftover listeners
  // must then not touch a destroyed handler; the destructor cuts the link first.
  std::shared_ptr<SingleAdvertisementHandler> _self;
};

}  // namespace Oskavel::Ads::Impl

#pragma once
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/common/KitCallbacks.h"

namespace Oskavel::Ads::Api {

// The handler used when no other is present: it shows nothing, answers show
// requests through their callbacks at once, and never raises its events.
class NullAdHandler : public IAdHandler {
 public:
  std::string Identifier() const override;

  // Both call onClosed, then onFailed.
  void ShowInterstitialAd(const NotificationCallback& onClosed, const NotificationCallback& onFailed) override;
  // onFailed runs even though onClosed has already run, so a caller that resumes its work in both
  // callbacks resumes twice for one request.
  void ShowInterstitialAd(const std::string& tag, const NotificationCallback& onClosed,
                          const NotificationCallback& onFailed) override;
  // Both call onClosed, then onFailed; never onSucces.
  void ShowRewardedVideoAd(const NotificationCallback& onSucces, const NotificationCallback& onClosed,
                           const NotificationCallback& onFailed) override;
  void ShowRewardedVideoAd(const std::string& tag, const NotificationCallback& onSucces,
                           const NotificationCallback& onClosed, const NotificationCallback& onFailed) override;
  void ShowBannerAd() override;
  void HideBannerAd() override;
  // Preloading fails silently: OnInterstitialAdFetchFailed is not raised, whereas NullAdNetwork
  // raises its own event of that name for the same request.
  void PreloadInterstitialAd() override;
  void PreloadRewardedVideoAd() override;

  // This and the accessors below return a reference to a member, so it must not be used after the
  // handler is destroyed. Subscribers see the MessageEventSource side of the event.
  Common::MessageEventSource& OnBannerAdLoaded() override { return _onBannerAdLoaded; }
  Common::MessageEventSource& OnBannerAdError() override { return _onBannerAdError; }
  Common::MessageEventSource& OnInterstitialAdAvailable() override { return _onInterstitialAdAvailable; }
  Common::MessageEventSource& OnInterstitialAdShow() override { return _onInterstitialAdShow; }
  Common::MessageEventSource& OnInterstitialAdHide() override { return _onInterstitialAdHide; }
  // A refused show is reported through onFailed alone; a listener on this event hears nothing.
  Common::MessageEventSource& OnInterstitialAdShowFailed() override { return _onInterstitialAdShowFailed; }
  Common::MessageEventSource& OnInterstitialAdFetchFailed() override { return _onInterstitialAdFetchFailed; }
  Common::MessageEventSource& OnRewardedVideoAdAvailable() override { return _onRewardedVideoAdAvailable; }
  Common::MessageEventSource& OnRewardedVideoAdShow() override { return _onRewardedVideoAdShow; }
  Common::MessageEventSource& OnRewardedVideoAdHide() override { return _onRewardedVideoAdHide; }
  Common::MessageEventSource& OnRewardedVideoAdShowFailed() override { return _onRewardedVideoAdShowFailed; }
  Common::MessageEventSource& OnRewardedVideoAdFetchFailed() override { return _onRewardedVideoAdFetchFailed; }
  // Stays silent just as onSucces does, so neither route can grant a reward through this handler.
  Common::MessageEventSource& OnRewardedVideoAdResultComplete() override { return _onRewardedVideoAdResultComplete; }

 private:
  // Kept so that subscribing works as everywhere else; nothing raises them.
  Common::MessageEvent _onBannerAdLoaded;
  // The thirteen events are held by value, so every handler has its own set and a subscription
  // made on one handler does not carry over to another.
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
};

}  // namespace Oskavel::Ads::Api

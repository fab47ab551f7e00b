#pragma once
#include <string>

#include "kit/ads/IBannerAdEvents.h"
#include "kit/ads/IInterstitialAdEvents.h"
#include "kit/ads/IRewardedVideoAdEvents.h"
#include "kit/common/KitCallbacks.h"

namespace Oskavel::Ads::Api {

// Turns show requests into network calls and reports their outcome through the
// callbacks given with each request (any of them may be empty): onClosed when a
// shown advertisement was closed, onFailed when one failed to load or to show,
// onSucces when a rewarded video was watched to the end. Outcomes are never errors.
// The empty tag means no placement is named.
class IAdHandler : public virtual IBannerAdEvents,
                   public virtual IInterstitialAdEvents,
                   public virtual IRewardedVideoAdEvents {
 public:
  using NotificationCallback = Common::NotificationCallback;

  virtual std::string Identifier() const = 0;
  virtual void ShowInterstitialAd(const NotificationCallback& onClosed, const NotificationCallback& onFailed) = 0;
  virtual void ShowInterstitialAd(const std::string& tag, const NotificationCallback& onClosed,
                                  const NotificationCallback& onFailed) = 0;
  virtual void ShowRewardedVideoAd(const NotificationCallback& onSucces, const NotificationCallback& onClosed,
                                   const NotificationCallback& onFailed) = 0;
  virtual void ShowRewardedVideoAd(const std::string& tag, const NotificationCallback& onSucces,
                                   const NotificationCallback& onClosed, const NotificationCallback& onFailed) = 0;
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual void PreloadInterstitialAd() = 0;
  virtual void PreloadRewardedVideoAd() = 0;
};

}  // namespace Oskavel::Ads::Api

#pragma once
#include <memory>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/common/KitCallbacks.h"

namespace Oskavel::Ads::Api {

// What the rest of the program calls for the kit's advertising: the operations of
// the ad handler behind it, with the same meaning.
class IAdvertisement {
 public:
  using NotificationCallback = Common::NotificationCallback;

  virtual ~IAdvertisement() = default;

  virtual std::shared_ptr<IAdHandler> AdHandler() const = 0;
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

#pragma once
#include <memory>
#include <string>

#include "kit/ads/IAdHandler.h"
#include "kit/ads/IAdvertisement.h"

namespace Oskavel::Ads::Api {

// The facade over the shared ad handler: every call goes through unchanged.
class OskavelAdvertisement : public IAdvertisement {
 public:
  // Throws ArgumentNullError for a null handler: every call would have nowhere to go.
  explicit OskavelAdvertisement(std::shared_ptr<IAdHandler> adHandler);

  std::shared_ptr<IAdHandler> AdHandler() const override;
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

 private:
  const std::shared_ptr<IAdHandler> _adHandler;
};

}  // namespace Oskavel::Ads::Api

/*
 * Adds banner requests and an availability query to the banner events; unlike the other kinds,
 * banners take no tag.
 */
#pragma once
#include "kit/ads/IBannerAdEvents.h"

namespace Oskavel::Ads::Api {

class IBannerAd : public virtual IBannerAdEvents {
 public:
  virtual void ShowBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  virtual void DestroyBannerAd() = 0;
  virtual bool IsBannerAdAvailable() const = 0;
};

}  // namespace Oskavel::Ads::Api

#pragma once
#include <string>

#include "kit/ads/IRewardedVideoAdEvents.h"

namespace Oskavel::Ads::Api {

// A tag names an ad placement; the empty tag means none is given.
class IRewardedVideoAd : public virtual IRewardedVideoAdEvents {
 public:
  virtual void PreloadRewardedVideoAd() = 0;
  virtual void PreloadRewardedVideoAd(const std::string& tag) = 0;
  virtual void ShowRewardedVideoAds() = 0;
  virtual void ShowRewardedVideoAds(const std::string& tag) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsRewardedVideoAvailable(const std::string& tag) const = 0;
};

}  // namespace Oskavel::Ads::Api

#pragma once
#include <string>

#include "kit/ads/IInterstitialAdEvents.h"

namespace Oskavel::Ads::Api {

// A tag names an ad placement; the empty tag means none is given.
class IInterstitialAd : public virtual IInterstitialAdEvents {
 public:
  virtual void PreloadInterstitialAd() = 0;
  virtual void PreloadInterstitialAd(const std::string& tag) = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void ShowInterstitialAd(const std::string& tag) = 0;
  virtual bool IsInterstitialAdAvailable() const = 0;
  virtual bool IsInterstitialAdAvailable(const std::string& tag) const = 0;
};

}  // namespace Oskavel::Ads::Api

/*
 * Joins the request, event and initialisation interfaces of all three kinds of advertisement into
 * one type. The bases are virtual because the event interfaces are reached twice, directly and
 * through the request interfaces, and each must exist once in an object.
 */
#pragma once
#include <string>

#include "kit/ads/IAdNetworkInit.h"
#include "kit/ads/IBannerAd.h"
#include "kit/ads/IBannerAdEvents.h"
#include "kit/ads/IInterstitialAd.h"
#include "kit/ads/IInterstitialAdEvents.h"
#include "kit/ads/IRewardedVideoAd.h"
#include "kit/ads/IRewardedVideoAdEvents.h"

namespace Oskavel::Ads::Api {

// The adapter of one advertising network.
class IAdNetwork : public virtual IInterstitialAd,
                   public virtual IInterstitialAdEvents,
                   public virtual IRewardedVideoAd,
                   public virtual IRewardedVideoAdEvents,
                   public virtual IBannerAd,
                   public virtual IBannerAdEvents,
                   public virtual IAdNetworkInit {
 public:
  virtual std::string Identifier() const = 0;
};

}  // namespace Oskavel::Ads::Api

#pragma once
#include "kit/common/KitCallbacks.h"

namespace Oskavel::Ads::Api {

// Events of interstitial advertisements.
// Each accessor gives the event to subscribe to; the message says who sent it.
class IInterstitialAdEvents {
 public:
  virtual ~IInterstitialAdEvents() = default;

  virtual Common::MessageEventSource& OnInterstitialAdAvailable() = 0;
  virtual Common::MessageEventSource& OnInterstitialAdShow() = 0;
  virtual Common::MessageEventSource& OnInterstitialAdHide() = 0;
  virtual Common::MessageEventSource& OnInterstitialAdShowFailed() = 0;
  virtual Common::MessageEventSource& OnInterstitialAdFetchFailed() = 0;
};

}  // namespace Oskavel::Ads::Api

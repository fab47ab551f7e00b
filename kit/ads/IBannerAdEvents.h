#pragma once
#include "kit/common/KitCallbacks.h"

namespace Oskavel::Ads::Api {

// Events of banner advertisements.
// Each accessor gives the event to subscribe to; the message says who sent it.
class IBannerAdEvents {
 public:
  virtual ~IBannerAdEvents() = default;

  virtual Common::MessageEventSource& OnBannerAdLoaded() = 0;
  virtual Common::MessageEventSource& OnBannerAdError() = 0;
};

}  // namespace Oskavel::Ads::Api

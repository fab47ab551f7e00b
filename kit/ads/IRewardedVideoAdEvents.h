#pragma once
#include "kit/common/KitCallbacks.h"

namespace Oskavel::Ads::Api {

// Events of rewarded-video advertisements. OnRewardedVideoAdResultComplete: the
// video was watched to the end and the reward is earned.
// Each accessor gives the event to subscribe to; the message says who sent it.
class IRewardedVideoAdEvents {
 public:
  virtual ~IRewardedVideoAdEvents() = default;

  virtual Common::MessageEventSource& OnRewardedVideoAdAvailable() = 0;
  virtual Common::MessageEventSource& OnRewardedVideoAdShow() = 0;
  virtual Common::MessageEventSource& OnRewardedVideoAdHide() = 0;
  virtual Common::MessageEventSource& OnRewardedVideoAdShowFailed() = 0;
  virtual Common::MessageEventSource& OnRewardedVideoAdFetchFailed() = 0;
  virtual Common::MessageEventSource& OnRewardedVideoAdResultComplete() = 0;
};

}  // namespace Oskavel::Ads::Api

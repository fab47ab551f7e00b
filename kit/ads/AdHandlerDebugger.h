#pragma once
#include <memory>

#include "kit/ads/IAdHandler.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::Ads::Debugging {

// A development aid: on its first frame it writes a log line for every later event of
// the kit's installed ad handler. It changes nothing and never unsubscribes.
class AdHandlerDebugger : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<AdHandlerDebugger>&) {}

  void Start() override;

  static void SubscribeBannerEvents(Api::IAdHandler& adHandler);
  static void SubscribeInterstitialEvents(Api::IAdHandler& adHandler);
  static void SubscribeRewardedVideoEvents(Api::IAdHandler& adHandler);
};

}  // namespace Oskavel::Ads::Debugging

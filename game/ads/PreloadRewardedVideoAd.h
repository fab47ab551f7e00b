#pragma once
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Asks the kit's advertisement facade to preload a rewarded video when its scene
// starts; without a facade it does nothing.
class PreloadRewardedVideoAd : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<PreloadRewardedVideoAd>&) {}
  void Start() override;
};

}  // namespace game

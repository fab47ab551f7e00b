#pragma once
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Asks the kit's advertisement facade to preload an interstitial when its scene
// starts; without a facade it does nothing.
class PreloadInterstitialAd : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<PreloadInterstitialAd>&) {}
  void Start() override;
};

}  // namespace game

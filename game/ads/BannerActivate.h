#pragma once
#include "game/ads/BannerPosition.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Scenes hold one: when the scene starts it asks the mediation handler for a banner at
// its edge, or (AdShow false) removes the banner. Without a handler nothing happens.
class BannerActivate : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<BannerActivate>& t);
  void Start() override;

  bool AdShow = true;
  BannerPosition position = BannerPosition::Bottom;
};

}  // namespace game

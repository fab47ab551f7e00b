#pragma once
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Puts the particle system beside it into the "Particle" sorting layer, so its
// particles draw above the UI pictures they burst from.
class SortingLayerOrder : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<SortingLayerOrder>& t);
  void Start() override;
};

}  // namespace game

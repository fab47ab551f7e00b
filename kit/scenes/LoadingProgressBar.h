#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::LoadingScreen::Impl {

// The loading screen's bar: every frame it stretches `_fill` (a UI object pivoted on
// its left edge) to the run's loading screen's progress, 0 to 100 %, of `_fullWidth`
// layout units.
class LoadingProgressBar : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<LoadingProgressBar>& t);

  void Update() override;

  platform::SceneObject _fill;
  float _fullWidth = 100;
};

}  // namespace Oskavel::LoadingScreen::Impl

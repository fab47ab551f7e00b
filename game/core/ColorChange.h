#pragma once
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A wall clock whose second hand jumps to the device's current second once a second.
class ColorChange : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<ColorChange>& t);
  void Start() override;

  void timer();

  platform::SceneObject secImg;
  platform::SceneObject hourImg;
  int sec = 0;
  int hour = 0;
};

}  // namespace game

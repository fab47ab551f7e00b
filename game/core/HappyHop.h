#pragma once
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A little happy bounce: `Hop` lifts the object `height` layout units and lets it land,
// `hops` times over `duration` seconds of game time, then puts it back where it stood.
// Only the position moves, so a scale a level tweens at the same time goes on undisturbed.
// A hop asked for during a hop starts it again from the same ground.
class HappyHop : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<HappyHop>& t);
  void Hop();
  void Update() override;
  void OnDisable() override;

  float height = 36;
  float duration = 0.5f;
  int hops = 1;
  bool isHopping = false;

 private:
  void Land();
  float time_ = 0;
  platform::Vec3 ground_;
};

}  // namespace game

#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Shows that a dragged tool or piece is lifted: while its object is dragged (or, with
// `whileActive`, while it is shown at all: a runner that follows the finger), a soft
// shadow of its own picture lies beneath it, `offset` layout units down and aside. The
// shadow is a sibling drawn just before the object; the object's own scale, position and
// picture are left as the level sets them. A tool that is not seen (switched see-through
// while something else follows the finger) casts none.
class LiftShadow : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<LiftShadow>& t);
  void Update() override;
  void OnDisable() override;

  platform::Vec2 offset{14, -22};
  platform::Color color{0.35f, 0.2f, 0.22f, 0.38f};
  bool whileActive = false;
  bool isLifted = false;
  // The shadow, made on the first lift.
  platform::SceneObject shadow;

 private:
  void Place();
};

}  // namespace game

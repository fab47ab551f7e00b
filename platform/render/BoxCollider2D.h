#pragma once
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// Makes a world object a touch target: a box of `size` world units (times the
// object's scale) around its position plus `offset`.
class BoxCollider2D : public Component {
 public:
  static void Reflect(TypeBuilder<BoxCollider2D>& t);
  Vec2 size{1, 1};
  Vec2 offset;
};

}  // namespace platform

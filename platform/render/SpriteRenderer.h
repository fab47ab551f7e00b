#pragma once
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// A sprite in the world, drawn at its own extent (pixel size / pixels per unit) times
// the object's scale. Sorting layers ("Default", then "Particle") come first, then the
// order in layer, then tree order.
class SpriteRenderer : public Component {
 public:
  static void Reflect(TypeBuilder<SpriteRenderer>& t);
  Sprite sprite;
  Color color = Color::White();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
};

}  // namespace platform

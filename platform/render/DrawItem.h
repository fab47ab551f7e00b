#pragma once
#include <array>
#include <cstddef>

#include "platform/assets/Sprite.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace platform {

class Component;
namespace detail {
struct ObjectNode;
}

// One thing to draw (or to touch) this frame, in world space, with its sort key.
struct DrawItem {
  enum class Kind { Sprite, Image, Text, Collider, Particle, Picture };
  Kind kind = Kind::Sprite;
  const detail::ObjectNode* node = nullptr;
  Component* component = nullptr;
  std::array<Vec3, 4> corners;  // bottom left, bottom right, top right, top left
  Sprite sprite;
  Color color;  // alpha already multiplied by the groups above
  bool flipX = false, flipY = false;
  bool touchTarget = false;
  bool blocked = false;      // a group above lets touches through
  float worldPerLayout = 1;  // world units per layout unit (text sizes)
  // Inside a scroll view: drawn and touched only within this world rectangle.
  bool clipped = false;
  float clipLeft = 0, clipBottom = 0, clipRight = 0, clipTop = 0;
  int layer = 0;
  int order = 0;
  float depth = 0;  // distance in front of the camera
  std::size_t tree = 0;
  std::size_t sub = 0;
};

}  // namespace platform

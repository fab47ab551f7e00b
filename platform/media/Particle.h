#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace platform {

// One live particle, in world space, as the renderer draws it: a square of the
// system's sprite, `size` world units on a side, turned by `rotation` degrees about z,
// tinted by `color` (its alpha already faded for its age).
struct Particle {
  Vec3 position;
  Vec3 velocity;   // world units per second
  double age = 0;  // seconds
  float lifetime = 1;
  float size = 1;
  float rotation = 0;
  float angularVelocity = 0;  // degrees per second
  Color color;
  long long bornFrame = 0;  // moves from the frame after this one
};

}  // namespace platform

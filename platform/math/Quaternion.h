#pragma once
#include "platform/math/Vec3.h"

namespace platform {

// Rotations built from Euler angles in degrees, applied z first, then x, then y.
struct Quaternion {
  float w = 1, x = 0, y = 0, z = 0;

  static Quaternion FromEuler(Vec3 degrees);
  Vec3 ToEuler() const;  // degrees, each in [0, 360)
  Quaternion operator*(const Quaternion& o) const;
  Vec3 Rotate(Vec3 v) const;
  Quaternion Inverse() const { return {w, -x, -y, -z}; }
};

}  // namespace platform

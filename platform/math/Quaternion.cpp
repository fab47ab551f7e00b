/*
 * Builds rotations from Euler angles, combines them, turns vectors and recovers the angles.
 * FromEuler() and ToEuler() must agree on the order y * x * z; changing one alone breaks round
 * trips.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// Expects a unit axis. A quaternion holds half the angle: 90 degrees about z gives w and z of
// about 0.707.
Quaternion Axis(float degrees, float ax, float ay, float az) {
  float h = degrees * kDeg * 0.5f;
  float s = std::sin(h);
  return {std::cos(h), ax * s, ay * s, az * s};
}

float Wrap(float d) {
  // fmod keeps the sign, so -450 becomes -90 and then 270.
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // Values a hair below 360 read as 0, so that round trips of whole angles stay whole.
  if (d > 359.9995f) d = 0;
  return d;
}

}  // namespace

Quaternion Quaternion::FromEuler(Vec3 e) { return Axis(e.y, 0, 1, 0) * Axis(e.x, 1, 0, 0) * Axis(e.z, 0, 0, 1); }

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Vec3 Quaternion::Rotate(Vec3 v) const {
  Quaternion p{0, v.x, v.y, v.z};
  // Inverse() only flips signs, which is a true inverse for unit length alone.
  Quaternion r = (*this) * p * Inverse();
  return {r.x, r.y, r.z};
}

Vec3 Quaternion::ToEuler() const {
  // Inverse of R = Ry * Rx * Rz.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin would give NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // With x near 90 or -90 degrees, y and z turn about the same line, so z is set to 0 and y takes
  // the whole turn.
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::asin(sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  return {Wrap(ex / kDeg), Wrap(ey / kDeg), Wrap(ez / kDeg)};
}

}  // namespace platform

#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// Orthographic camera looking along +z. The "Main Camera" sits at z = -10 and shows
// 10 world units from the bottom to the top of a 16:9 screen (orthographic size 5);
// wider screens see more to the sides, narrower ones (16:10, 4:3) keep the 16:9 width
// and see more above and below. Screen points are pixels with the origin at the
// bottom left, as touch positions are given to game code.
class Camera : public Component {
 public:
  static void Reflect(TypeBuilder<Camera>& t);
  // The active camera of the object named "Main Camera", else the first active camera.
  static Camera* Main();

  float Aspect() const;
  float ScreenWidth() const;
  float ScreenHeight() const;
  // screen.z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // World units per screen pixel.
  float UnitsPerPixel() const;
  // The reference shape: the narrowest screen that still shows the whole height.
  static constexpr float kReferenceAspect = 16.0f / 9.0f;

  float orthographicSize = 5;
  Color backgroundColor{0.95f, 0.9f, 0.97f, 1};
};

}  // namespace platform

#pragma once
#include "platform/input/PointerEventKind.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// One pointer event as a handler sees it.
struct PointerEvent {
  PointerEventKind kind = PointerEventKind::Down;
  Vec2 screen;                           // pixels, origin bottom left
  Vec2 delta;                            // pixels moved since the previous event
  Vec3 world;                            // the screen point 100 units in front of the main camera
  Vec2 pressScreen;                      // where the press began
  SceneObject target;                    // the object the event is delivered to
  bool touch = false;                    // from a finger rather than the mouse
  float unitsPerPixel = 10.0f / 720.0f;  // world units per screen pixel
};

}  // namespace platform

#pragma once
#include "platform/input/KeyCode.h"
#include "platform/math/Vec3.h"

namespace platform {

// Pointer and key state for game code. MousePosition() is in screen pixels with the
// origin at the bottom left; touches and the mouse are one pointer.
class Input {
 public:
  static constexpr int kBackKey = static_cast<int>(KeyCode::Back);
  static Vec3 MousePosition();
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  // The key went down during this frame.
  static bool GetKeyDown(int keyCode);
  static bool GetKey(int keyCode);
  static bool GetKeyDown(KeyCode key) { return GetKeyDown(static_cast<int>(key)); }
  static bool GetKey(KeyCode key) { return GetKey(static_cast<int>(key)); }
};

}  // namespace platform

#pragma once

namespace platform {

// The size in pixels of the area the game is drawn in (the window's viewport, or the
// headless target). 1280 x 720 until a renderer says otherwise.
class Screen {
 public:
  static float Width();
  static float Height();
  static void SetSize(float width, float height);
};

}  // namespace platform

/*
 * A rectangle whose point test includes all four edges, so neighbours share their border points.
 */
#pragma once

namespace platform {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr bool Contains(float px, float py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

}  // namespace platform

/*
 * Holds the size that Screen reads and sets, per engine.
 */
#pragma once

namespace platform {

struct ScreenMetrics {
  float width = 1280;
  float height = 720;
};

}  // namespace platform

#pragma once
#include <string>

#include "platform/math/Rect.h"
#include "platform/services/ads/AdPosition.h"

namespace platform::ads {

// A banner as the player sees it: where it is, what to draw and what it says.
struct AdBannerStrip {
  Rect rect;  // layout units, origin at the bottom left of the screen
  AdPosition position = AdPosition::Bottom;
  std::string picture;  // placeholder sprite name
  std::string caption;  // "Ad", or "Test Ad" for a test request
  std::string adUnitId;
};

}  // namespace platform::ads

#pragma once
#include <optional>
#include <vector>

#include "platform/services/ads/AdBannerStrip.h"
#include "platform/services/ads/AdOverlay.h"

namespace platform::ads {

// A copy of what the ads put on screen at one moment, for the renderer. Draw the
// banners, then the overlay above everything.
struct AdScreenState {
  float layoutWidth = 1280;  // the screen's width in layout units (720 * aspect)
  float layoutHeight = 720;
  std::vector<AdBannerStrip> banners;  // in creation order; later ones on top
  std::optional<AdOverlay> overlay;

  bool CoversScreen() const { return overlay.has_value(); }
};

}  // namespace platform::ads

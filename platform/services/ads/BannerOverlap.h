#pragma once
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/DrawItem.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ads/AdPosition.h"

namespace platform {
class Camera;
}

namespace platform::ads {

// Keeps ads off the game. Finds what a child could touch under a banner, and tells when
// a full-screen panel of the game (a dialog's dimmer, the loading screen) is up, so that
// the banner lies under it with the rest of the scene. Rectangles are screen pixels with
// the origin at the bottom left.
class BannerOverlap {
 public:
  // Where a smart banner at this edge lies on a screen of this size.
  static Rect SmartBannerPixels(AdPosition position, float screenWidth, float screenHeight);
  // Touch targets that answer a touch (a pointer handler on them or above them) and reach
  // into `banner`. Full-screen blockers are panels, not controls, and are left out.
  static std::vector<SceneObject> Under(const std::vector<DrawItem>& items, const Camera& cam, const Rect& banner);
  // A touch target on a canvas sorted above the scene's own covers the whole screen.
  static bool PanelUp(const std::vector<DrawItem>& items, const Camera& cam);
  // Drawn on a canvas sorted above the scene's own (the quit dialog, the loading screen).
  static bool AboveScene(const DrawItem& item);
};

}  // namespace platform::ads

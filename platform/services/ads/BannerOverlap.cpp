/*
 * Compares draw items with the banner and the screen as upright boxes in screen pixels. An item's
 * corners go through the camera into such a box, and the box is then tested for overlap or for
 * full coverage. Under turns the items that pass into scene objects and keeps those with an
 * enabled pointer handler, while PanelUp needs only the box and the item's canvas order. Nothing
 * is stored between calls.
 */
#include "platform/services/ads/BannerOverlap.h"

#include <algorithm>

#include "platform/input/PointerHandler.h"
#include "platform/render/Camera.h"
#include "platform/scene/detail/Access.h"
#include "platform/scene/detail/World.h"
#include "platform/services/ads/AdScreen.h"

namespace platform::ads {
namespace {

// Half a pixel of shared edge is not an overlap.
constexpr float kSlack = 0.5f;

Rect PixelsOf(const DrawItem& item, const Camera& cam) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (std::size_t i = 0; i < item.corners.size(); ++i) {
    const Vec3 s = cam.WorldToScreenPoint(item.corners[i]);
    // The box starts at the first corner; started at zero, it would stretch to the screen's
    // origin. A rotated item gets the upright box around it, which is larger than the item.
    if (i == 0) {
      x0 = x1 = s.x;
      y0 = y1 = s.y;
    }
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool CoversScreen(const Rect& r, const Camera& cam) {
  // On a screen 1920 wide, a box from 0.3 to 1919.6 still counts as full width.
  return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= cam.ScreenWidth() - kSlack &&
         r.y + r.height >= cam.ScreenHeight() - kSlack;
}

bool Overlaps(const Rect& a, const Rect& b) {
  // Boxes must share more than half a pixel on both axes: one ending at 100.4 does not overlap one
  // starting at 100, since 100 is not below 99.9.
  return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack && a.y < b.y + b.height - kSlack &&
         b.y < a.y + a.height - kSlack;
}

SceneObject ObjectOf(const DrawItem& item) {
  // Items without a node or world give an empty handle, which Under leaves out.
  if (!item.node || !item.node->world) return {};
  auto n = item.node->world->NodeById(item.node->id);
  return detail::Access::Handle(n);
}

bool Answers(SceneObject o) {
  for (; o; o = o.Parent())
    for (auto* c : o.AllComponents())
      if (dynamic_cast<PointerHandler*>(c) && c->IsEnabled()) return true;
  return false;
}

}  // namespace

Rect BannerOverlap::SmartBannerPixels(AdPosition position, float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {};
  const float aspect = screenWidth / screenHeight;
  const float units = AdScreen::SmartBannerHeightFor(aspect);
  // The ratio of the two layout heights is the banner's share of the screen: 50 units of 400 on a
  // screen 800 pixels high make 100 pixels, and a top banner then starts at y = 700.
  const float h = units / AdScreen::LayoutHeightFor(aspect) * screenHeight;
  return {0, position == AdPosition::Bottom ? 0 : screenHeight - h, screenWidth, h};
}

std::vector<SceneObject> BannerOverlap::Under(const std::vector<DrawItem>& items, const Camera& cam,
                                              const Rect& banner) {
  std::vector<SceneObject> found;
  for (const DrawItem& item : items) {
    if (!item.touchTarget || item.blocked) continue;
    const Rect r = PixelsOf(item, cam);
    if (!Overlaps(r, banner) || CoversScreen(r, cam)) continue;
    SceneObject o = ObjectOf(item);
    if (!o || !Answers(o)) continue;
    // Several items can belong to one object; it is listed once, at the place of its first match.
    if (std::find(found.begin(), found.end(), o) == found.end()) found.push_back(o);
  }
  return found;
}

bool BannerOverlap::PanelUp(const std::vector<DrawItem>& items, const Camera& cam) {
  for (const DrawItem& item : items)
    if (AboveScene(item) && item.touchTarget && !item.blocked && CoversScreen(PixelsOf(item, cam), cam)) return true;
  return false;
}

bool BannerOverlap::AboveScene(const DrawItem& item) {
  const bool ui = item.kind == DrawItem::Kind::Image || item.kind == DrawItem::Kind::Text ||
                  item.kind == DrawItem::Kind::Picture;
  // Both parts are needed: a sprite with a high order is still scene, and so is a UI item at order
  // 0.
  return ui && item.order > 0;
}

}  // namespace platform::ads

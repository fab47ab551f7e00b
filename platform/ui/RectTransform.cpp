/*
 * Converts between the object's local position, which is what is stored, and its position relative
 * to the anchor, which is worked out on each call. Because nothing is cached, a change in the
 * parent's size alters the anchored position until it is set again; Canvas::SetAspect reads it
 * before the change and writes it back after.
 */
#include "platform/ui/RectTransform.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace platform {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  // Binds the member itself, so a write here does not move the object as SetAnchor does.
  t.Field("anchor", &RectTransform::anchor_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("size", &RectTransform::size_)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Vec2 RectTransform::RectSize() const {
  if (auto* c = GetComponent<Canvas>()) return c->LayoutSize();
  return size_;
}

Vec2 RectTransform::AnchorOffset() const {
  SceneObject parent = Object().Parent();
  if (!parent) return {};
  Vec2 parentSize;
  Vec2 parentPivot{0.5f, 0.5f};
  if (auto* pr = parent.GetComponent<RectTransform>()) {
    parentSize = pr->RectSize();
    parentPivot = pr->Pivot();
  } else {
    return {};
  }
  // Local positions count from the parent's pivot. In a 1280 x 720 parent with a centred pivot,
  // anchor (1, 0.5) gives (640, 0), so local x 600 reads as anchored x -40.
  return {(anchor_.x - parentPivot.x) * parentSize.x, (anchor_.y - parentPivot.y) * parentSize.y};
}

Vec2 RectTransform::AnchoredPosition() const {
  Vec3 p = GetTransform().LocalPosition();
  Vec2 off = AnchorOffset();
  return {p.x - off.x, p.y - off.y};
}

void RectTransform::SetAnchoredPosition(const Vec2& a) {
  Vec3 p = GetTransform().LocalPosition();
  Vec2 off = AnchorOffset();
  GetTransform().SetLocalPosition({a.x + off.x, a.y + off.y, p.z});
}

void RectTransform::SetAnchor(const Vec2& a) {
  // Must be read before the anchor changes. The distance to the anchor is kept, so the object
  // itself moves.
  Vec2 keep = AnchoredPosition();
  anchor_ = a;
  SetAnchoredPosition(keep);
}

}  // namespace platform

/*
 * Moves the content in answer to drags and scroll bars. The content's anchored position is the
 * record of the scroll; the 0..1 positions are derived from it and Range whenever they are asked
 * for. A drag passes through OnPointer, Clamp and SyncBars before onValueChanged is raised, while
 * the normalized setters place the content and update the bars without raising it.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace platform {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("startAtEdge", &ScrollRect::startAtEdge)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                &ScrollRect::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::Start() {
  // The bar drives the content here, and SyncBars writes back with SetValueWithoutNotify, so the
  // two do not call each other in a loop.
  if (auto* h = horizontalScrollbar.Get())
    h->onValueChanged.AddListener([this](const Arg& a) {
      if (auto* f = std::get_if<float>(&a)) SetHorizontalNormalizedPosition(*f);
    });
  if (auto* v = verticalScrollbar.Get())
    v->onValueChanged.AddListener([this](const Arg& a) {
      if (auto* f = std::get_if<float>(&a)) SetVerticalNormalizedPosition(*f);
    });
  Clamp();
  SyncBars();
}

bool ScrollRect::HandlesPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

// How far the content can travel: content size minus viewport size, per axis.
Vec2 ScrollRect::Range() const {
  auto* view = GetComponent<RectTransform>();
  auto* c = content ? content.GetComponent<RectTransform>() : nullptr;
  if (!view || !c) return {};
  Vec2 v = view->SizeDelta(), s = c->SizeDelta();
  // Content smaller than the viewport gives 0, not a negative range, which would put the bounds
  // passed to std::clamp in the wrong order.
  return {std::max(0.0f, s.x - v.x), std::max(0.0f, s.y - v.y)};
}

void ScrollRect::OnPointer(const PointerEvent& e) {
  if (e.kind != PointerEventKind::Drag || !content) return;
  auto* c = content.GetComponent<RectTransform>();
  if (!c) return;
  // The pointer's movement in this object's layout units.
  Vec3 now = GetTransform().InverseTransformPoint(e.world);
  // The previous point is rebuilt from the pixel delta. Converting both points and subtracting
  // cancels this object's position but still accounts for its scale.
  Vec3 before = GetTransform().InverseTransformPoint(e.world - Vec3{e.delta.x, e.delta.y, 0} * e.unitsPerPixel);
  Vec2 a = c->AnchoredPosition();
  if (horizontal) a.x += now.x - before.x;
  if (vertical) a.y += now.y - before.y;
  c->SetAnchoredPosition(a);
  Clamp();
  SyncBars();
  // The horizontal position is sent even when only the vertical axis moved.
  onValueChanged.Invoke(HorizontalNormalizedPosition());
}

// Works on both axes whatever the horizontal and vertical flags say; an axis whose content fits
// has range 0 and is held at 0.
void ScrollRect::Clamp() {
  auto* c = content ? content.GetComponent<RectTransform>() : nullptr;
  if (!c) return;
  Vec2 r = Range();
  Vec2 a = c->AnchoredPosition();
  // Content centred on the viewport at 0; it may move half its extra size either way.
  if (startAtEdge) {
    // With an extra width of 400, x runs from -400 to 0 here and from -200 to 200 in the centred
    // case.
    a.x = std::clamp(a.x, -r.x, 0.0f);
    a.y = std::clamp(a.y, 0.0f, r.y);
  } else {
    a.x = std::clamp(a.x, -r.x / 2, r.x / 2);
    a.y = std::clamp(a.y, -r.y / 2, r.y / 2);
  }
  c->SetAnchoredPosition(a);
}

float ScrollRect::HorizontalNormalizedPosition() const {
  auto* c = content ? content.GetComponent<RectTransform>() : nullptr;
  Vec2 r = Range();
  // Without travel there is nothing to divide by, so the position reads 0.
  if (!c || r.x <= 0) return 0;
  if (startAtEdge) return std::clamp(-c->AnchoredPosition().x / r.x, 0.0f, 1.0f);
  return std::clamp((r.x / 2 - c->AnchoredPosition().x) / r.x, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  auto* c = content ? content.GetComponent<RectTransform>() : nullptr;
  Vec2 r = Range();
  if (!c) return;
  v = std::clamp(v, 0.0f, 1.0f);
  // Inverse of the getter. With a range of 400 and v = 0.25, x is -100 from the edge, or 200 - 100
  // = 100 when centred, and both read back as 0.25.
  c->SetAnchoredPosition({startAtEdge ? -v * r.x : r.x / 2 - v * r.x, c->AnchoredPosition().y});
  SyncBars();
}

float ScrollRect::VerticalNormalizedPosition() const {
  auto* c = content ? content.GetComponent<RectTransform>() : nullptr;
  Vec2 r = Range();
  if (!c || r.y <= 0) return 0;
  if (startAtEdge) return std::clamp(1 - c->AnchoredPosition().y / r.y, 0.0f, 1.0f);
  return std::clamp((r.y / 2 + c->AnchoredPosition().y) / r.y, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  auto* c = content ? content.GetComponent<RectTransform>() : nullptr;
  Vec2 r = Range();
  if (!c) return;
  v = std::clamp(v, 0.0f, 1.0f);
  // At the edge setting y grows as the content moves up, so v is inverted: a range of 400 and v =
  // 0.25 give y = 300, which reads back as 1 - 300 / 400 = 0.25.
  c->SetAnchoredPosition({c->AnchoredPosition().x, startAtEdge ? (1 - v) * r.y : v * r.y - r.y / 2});
  SyncBars();
}

void ScrollRect::SyncBars() {
  if (auto* h = horizontalScrollbar.Get()) h->SetValueWithoutNotify(HorizontalNormalizedPosition());
  if (auto* v = verticalScrollbar.Get()) v->SetValueWithoutNotify(VerticalNormalizedPosition());
}

}  // namespace platform

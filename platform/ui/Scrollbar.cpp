/*
 * Keeps a value from 0 to 1, the handle's place and the pointer in step. FromPointer turns a point
 * into a value and PlaceHandle turns the value into a position, so their formulas have to stay
 * inverses of each other. SetValue reports changes; SetValueWithoutNotify is for owners such as
 * ScrollRect that already know.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
  t.Field("interactable", &Scrollbar::interactable)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size)
      .Field("direction", &Scrollbar::direction)
      .Field("handle", &Scrollbar::handle)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Op("SetValue", &Scrollbar::SetValue);
}

// A click needs no handling, because Down has already moved the value.
bool Scrollbar::HandlesPointer(PointerEventKind kind) const { return kind != PointerEventKind::Click; }

void Scrollbar::OnPointer(const PointerEvent& e) {
  if (!IsInteractable()) return;
  if (e.kind == PointerEventKind::Down) pressed_ = true;
  if (e.kind == PointerEventKind::Up) pressed_ = false;
  if (e.kind == PointerEventKind::Down || e.kind == PointerEventKind::Drag) SetValue(FromPointer(e.world));
}

float Scrollbar::FromPointer(const Vec3& world) const {
  auto* r = GetComponent<RectTransform>();
  if (!r) return value_;
  Vec3 local = GetTransform().InverseTransformPoint(world);
  Vec2 s = r->SizeDelta();
  float travel = (direction == ScrollDirection::LeftToRight ? s.x : s.y) * (1 - size);
  // A handle as long as the bar, or a bar without length, leaves no room to move, so the value
  // stays.
  if (travel <= 0) return value_;
  // Local coordinates start at the pivot; adding its share of the length measures from the left or
  // bottom edge.
  float along = direction == ScrollDirection::LeftToRight ? local.x + r->Pivot().x * s.x : local.y + r->Pivot().y * s.y;
  float handleLen = (direction == ScrollDirection::LeftToRight ? s.x : s.y) * size;
  // Half the handle is taken off so that its centre lands under the pointer. On a bar 500 long
  // with size 0.2 and a centred pivot, local x 50 gives (300 - 50) / 400 = 0.625.
  return std::clamp((along - handleLen / 2) / travel, 0.0f, 1.0f);
}

void Scrollbar::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  // An unchanged value moves nothing and raises nothing.
  if (v == value_) return;
  value_ = v;
  PlaceHandle();
  onValueChanged.Invoke(v);
}

void Scrollbar::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  PlaceHandle();
}

void Scrollbar::PlaceHandle() {
  auto* r = GetComponent<RectTransform>();
  if (!handle || !r) return;
  auto* hr = handle.GetComponent<RectTransform>();
  if (!hr) return;
  Vec2 s = r->SizeDelta();
  if (direction == ScrollDirection::LeftToRight) {
    float len = s.x * size;
    hr->SetSizeDelta({len, hr->SizeDelta().y});
    // Continuing that example, -250 + 50 + 400 * 0.625 puts the handle back at 50.
    float x = -s.x / 2 + len / 2 + (s.x - len) * value_;
    hr->SetAnchoredPosition({x, hr->AnchoredPosition().y});
  } else {
    float len = s.y * size;
    hr->SetSizeDelta({hr->SizeDelta().x, len});
    float y = -s.y / 2 + len / 2 + (s.y - len) * value_;
    hr->SetAnchoredPosition({hr->AnchoredPosition().x, y});
  }
}

}  // namespace platform

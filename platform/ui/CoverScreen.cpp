/*
 * Refits a background to its canvas on every update, so a change of screen shape is picked up
 * without any notice from the canvas.
 */
#include "platform/ui/CoverScreen.h"

#include <algorithm>

#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void CoverScreen::Reflect(TypeBuilder<CoverScreen>&) {}

void CoverScreen::Awake() {
  // Every fit starts from this scale; starting from the current one would multiply the factor in
  // again each frame.
  authored_ = GetTransform().LocalScale();
  Fit();
}

void CoverScreen::Update() { Fit(); }

void CoverScreen::Fit() {
  const Canvas* canvas = nullptr;
  // The loop does not stop at the first match, so the topmost canvas above this object wins.
  for (SceneObject o = Object().Parent(); o; o = o.Parent())
    if (auto* c = o.GetComponent<Canvas>()) canvas = c;
  auto* rect = GetComponent<RectTransform>();
  if (!canvas || !rect) return;
  const Vec2 need = canvas->LayoutSize();
  const Vec2 size = rect->SizeDelta();
  if (size.x <= 0 || size.y <= 0 || authored_.x == 0 || authored_.y == 0) return;
  // The larger ratio covers both axes, and 1 prevents shrinking. A 1280 x 720 picture at scale 1
  // on a 1280 x 960 canvas gets max(1, 1, 1.333) = 1.333. The absolute values let a mirrored
  // (negative) scale work and keep its sign.
  const float f =
      std::max({1.0f, need.x / (size.x * std::abs(authored_.x)), need.y / (size.y * std::abs(authored_.y))});
  GetTransform().SetLocalScale({authored_.x * f, authored_.y * f, authored_.z});
}

}  // namespace platform

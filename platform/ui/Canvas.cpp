#include "platform/ui/Canvas.h"

#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

void Canvas::Awake() {
  // Scene files lay the UI out on 1280 x 720; a wider screen moves what is anchored
  // to the sides out to the real edges.
  aspect_ = kReferenceWidth / kReferenceHeight;
  if (Camera* cam = Camera::Main()) SetAspect(cam->Aspect());
  Place();
}

void Canvas::Update() {
  if (Camera* cam = Camera::Main())
    if (cam->Aspect() != aspect_) SetAspect(cam->Aspect());
  Place();
}

void Canvas::Place() {
  // In front of the camera, scaled so that 72 layout units make one world unit.
  Vec3 at;
  if (Camera* cam = Camera::Main()) {
    Vec3 c = cam->GetTransform().Position();
    at = {c.x, c.y, c.z + 100.0f};
  } else {
    at = {0, 0, 90};
  }
  auto& t = GetTransform();
  if (!Object().Parent()) {
    t.SetLocalPosition(at);
    float s = 1.0f / kUnitsPerWorld;
    t.SetLocalScale({s, s, s});
  }
}

void Canvas::SetAspect(float aspect) {
  if (aspect <= 0 || aspect == aspect_) return;
  // Keep every child's anchored position while the canvas changes width.
  std::vector<std::pair<RectTransform*, Vec2>> keep;
  for (auto* r : Object().GetComponentsInChildren<RectTransform>(true))
    if (r->Object() != Object()) keep.emplace_back(r, r->AnchoredPosition());
  aspect_ = aspect;
  for (auto& [r, a] : keep) r->SetAnchoredPosition(a);
}

}  // namespace platform

/*
 * Chooses the main camera and converts between screen pixels and world units. Both conversions
 * measure from the screen centre and share UnitsPerPixel; they use the camera's position but not
 * its rotation.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"

namespace platform {

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  SceneObject o = e->GetWorld().Find("Main Camera");
  // A missing, disabled or inactive "Main Camera" falls through to the scan below.
  if (o)
    if (auto* c = o.GetComponent<Camera>(); c && c->IsActiveAndEnabled()) return c;
  for (auto* c : e->GetWorld().FindAll<Camera>())
    if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

float Camera::ScreenWidth() const { return Screen::Width(); }
float Camera::ScreenHeight() const { return Screen::Height(); }
float Camera::Aspect() const { return ScreenHeight() > 0 ? ScreenWidth() / ScreenHeight() : 16.0f / 9.0f; }
// With size 5, a 1920x1080 screen gives 10 / 1080, about 0.0093. A 1024x768 screen takes the
// narrow branch: 17.78 / 1024, about 0.0174, so it shows about 13.3 units of height.
float Camera::UnitsPerPixel() const {
  if (ScreenHeight() <= 0) return 0;
  // Below 16:9 the width of the reference view is kept and the height grows.
  if (Aspect() < kReferenceAspect) return 2 * orthographicSize * kReferenceAspect / ScreenWidth();
  return 2 * orthographicSize / ScreenHeight();
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  Vec3 c = GetTransform().Position();
  float upp = UnitsPerPixel();
  return {c.x + (screen.x - ScreenWidth() / 2) * upp, c.y + (screen.y - ScreenHeight() / 2) * upp, c.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 c = GetTransform().Position();
  float upp = UnitsPerPixel();
  // Zero means the screen has no height, and the divisions below would fail.
  if (upp == 0) return {};
  return {(world.x - c.x) / upp + ScreenWidth() / 2, (world.y - c.y) / upp + ScreenHeight() / 2, world.z - c.z};
}

}  // namespace platform

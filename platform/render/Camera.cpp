#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace platform {

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  SceneObject o = e->GetWorld().Find("Main Camera");
  if (o)
    if (auto* c = o.GetComponent<Camera>(); c && c->IsActiveAndEnabled()) return c;
  for (auto* c : e->GetWorld().FindAll<Camera>())
    if (c->IsActiveAndEnabled()) return c;
  return nullptr;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  Vec3 c = GetTransform().position();
  float upp = UnitsPerPixel();
  return {c.x + (screen.x - screenWidth_ / 2) * upp, c.y + (screen.y - screenHeight_ / 2) * upp, c.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 c = GetTransform().position();
  float upp = UnitsPerPixel();
  if (upp == 0) return {};
  return {(world.x - c.x) / upp + screenWidth_ / 2, (world.y - c.y) / upp + screenHeight_ / 2, world.z - c.z};
}

}  // namespace platform

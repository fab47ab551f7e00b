/*
 * Keeps a tinted copy of the object's picture beneath it while it is dragged or whileActive is
 * set. Update decides each frame and either hides the copy or calls Place, which creates it on
 * first use and afterwards only refreshes it, so changes of sprite, size or pose carry over.
 */
#include "game/core/LiftShadow.h"

#include "game/core/IdleHint.h"
#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

using platform::SceneObject;

void LiftShadow::Reflect(platform::TypeBuilder<LiftShadow>& t) {
  t.Field("offset", &LiftShadow::offset)
      .Field("color", &LiftShadow::color)
      .Field("whileActive", &LiftShadow::whileActive)
      .Field("isLifted", &LiftShadow::isLifted);
}

void LiftShadow::Update() {
  isLifted = (whileActive || platform::EventSystem::Of(platform::Engine::Current()).DraggedObject() == Object()) &&
             IdleHint::Visible(Object());
  if (!isLifted) {
    if (shadow) shadow.SetActive(false);
    return;
  }
  Place();
}

void LiftShadow::OnDisable() {
  isLifted = false;
  if (shadow && shadow.ActiveSelf()) shadow.SetActive(false);
}

void LiftShadow::Place() {
  auto* picture = GetComponent<platform::Image>();
  SceneObject parent = Object().Parent();
  if (!picture || !parent) return;
  if (!shadow) {
    shadow = SceneObject::Create(Object().Name() + "Shadow", parent);
    shadow.AddComponent<platform::RectTransform>();
    auto* img = shadow.AddComponent<platform::Image>();
    // Without this the copy could catch touches meant for what lies below.
    img->raycastTarget = false;
  }
  shadow.SetActive(true);
  auto* img = shadow.GetComponent<platform::Image>();
  img->sprite = picture->sprite;
  img->color = color;
  img->preserveAspect = picture->preserveAspect;
  if (auto* mine = GetComponent<platform::RectTransform>()) {
    auto* r = shadow.GetComponent<platform::RectTransform>();
    r->SetSizeDelta(mine->SizeDelta());
    r->SetPivot(mine->Pivot());
  }
  const auto& t = GetTransform();
  auto& st = shadow.GetTransform();
  const platform::Vec3 p = t.LocalPosition();
  // Both share a parent, so local values carry over directly and offset is in the parent's units.
  st.SetLocalPosition({p.x + offset.x, p.y + offset.y, p.z});
  st.SetLocalEulerAngles(t.LocalEulerAngles());
  st.SetLocalScale(t.LocalScale());
  // Just beneath the object in drawing order.
  const int mine = Object().SiblingIndex();
  const int its = shadow.SiblingIndex();
  // Moving the shadow shifts its neighbors. With the object at 3, a shadow at 5 goes to 3 and
  // pushes the object to 4; a shadow at 1 goes to 2, as its removal first drops the object to 2.
  if (its != mine - 1) shadow.SetSiblingIndex(its < mine ? mine - 1 : mine);
}

}  // namespace game

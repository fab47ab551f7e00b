/*
 * Counts time without touches and then loops a hand from a usable source to its target. Update
 * checks touches first, then a hand already on screen, then doneWhen, and only after these does
 * the clock run. The pair is chosen when the delay has passed, so the hint follows the current
 * state of the level.
 */
#include "game/core/IdleHint.h"

#include <cmath>

#include "game/core/ExtensionMethods.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace game {

using platform::SceneObject;

namespace {
constexpr float kSeen = 0.01f;
}

void IdleHint::Reflect(platform::TypeBuilder<IdleHint>& t) {
  t.Field("hand", &IdleHint::hand)
      .Field("froms", &IdleHint::froms)
      .Field("tos", &IdleHint::tos)
      .Field("doneWhen", &IdleHint::doneWhen)
      .Field("delay", &IdleHint::delay)
      .Field("duration", &IdleHint::duration)
      .Field("idleTime", &IdleHint::idleTime)
      .Field("isShowing", &IdleHint::isShowing);
}

bool IdleHint::Visible(const SceneObject& o) {
  if (!o || !o.ActiveInHierarchy()) return false;
  // Color alpha and multiplier count together: 0.1 times 0.05 is 0.005, below kSeen, so the image
  // is taken as unseen.
  if (auto* img = o.GetComponent<platform::Image>(); img && img->color.a * img->AlphaMultiplier() < kSeen) return false;
  for (SceneObject p = o; p; p = p.Parent()) {
    const platform::Vec3 s = p.GetTransform().LocalScale();
    if (std::fabs(s.x) < kSeen || std::fabs(s.y) < kSeen) return false;
    if (auto* g = p.GetComponent<platform::CanvasGroup>(); g && g->IsEnabled() && g->alpha < kSeen) return false;
  }
  return true;
}

bool IdleHint::Touchable(const SceneObject& o) {
  for (SceneObject p = o; p; p = p.Parent())
    if (auto* g = p.GetComponent<platform::CanvasGroup>(); g && g->IsEnabled() && !g->blocksRaycasts) return false;
  return true;
}

void IdleHint::Update() {
  if (!hand) return;
  if (platform::Input::GetMouseButtonDown(0)) {
    idleTime = 0;
    if (isShowing) ExtensionMethods::HideHand(hand);
    isShowing = false;
    return;
  }
  // A finger on the screen, or a hint already showing (ours or the level's own).
  if (platform::Input::GetMouseButton(0) || hand.ActiveInHierarchy()) {
    idleTime = 0;
    return;
  }
  // The hand is off here, so a flag still set means other code hid it.
  isShowing = false;
  if (doneWhen && doneWhen.ActiveInHierarchy()) return;
  idleTime += platform::Time::DeltaTime();
  if (idleTime < delay) return;
  // Pairs go by index, and surplus entries of the longer list are ignored. If no pair fits,
  // idleTime stays past delay and the search repeats next frame.
  for (std::size_t i = 0; i < froms.size() && i < tos.size(); ++i) {
    if (!Visible(froms[i]) || !Touchable(froms[i]) || !Visible(tos[i])) continue;
    ExtensionMethods::arrowhandAnim(hand, froms[i], tos[i], duration);
    isShowing = true;
    idleTime = 0;
    return;
  }
}

}  // namespace game

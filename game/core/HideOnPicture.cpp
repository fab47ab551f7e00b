/*
 * Compares the image's sprite and size each frame with those recorded in Start and fades the
 * covers at the first difference. A change made before Start therefore counts as the original
 * look, and isDone ends the watching for good.
 */
#include "game/core/HideOnPicture.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

void HideOnPicture::Reflect(platform::TypeBuilder<HideOnPicture>& t) {
  t.Field("covers", &HideOnPicture::covers).Field("isDone", &HideOnPicture::isDone);
}

void HideOnPicture::Start() {
  if (auto* img = GetComponent<platform::Image>()) authored_ = img->sprite;
  if (auto* rect = GetComponent<platform::RectTransform>()) authoredSize_ = rect->SizeDelta();
}

void HideOnPicture::Update() {
  if (isDone) return;
  auto* img = GetComponent<platform::Image>();
  auto* rect = GetComponent<platform::RectTransform>();
  const bool changed = (img && !(img->sprite == authored_)) ||
                       (rect && (rect->SizeDelta().x != authoredSize_.x || rect->SizeDelta().y != authoredSize_.y));
  if (!changed) return;
  isDone = true;
  for (const auto& o : covers) {
    if (!o) continue;
    // A cover without a canvas group is passed over and stays visible.
    if (auto* group = o.GetComponent<platform::CanvasGroup>()) group->alpha = 0;
  }
}

}  // namespace game

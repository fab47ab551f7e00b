/*
 * Runs an image's alpha fade and sizes its rectangle to the sprite. CrossFadeAlpha records the
 * start, target and clock, and Update then works out the multiplier from the time elapsed. A
 * positive fadeSeconds_ marks a fade in progress.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::Reflect(TypeBuilder<Image>& t) {
  // alphaMultiplier goes through its setter, which also ends a running fade; otherwise the next
  // Update would overwrite the value.
  t.Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("preserveAspect", &Image::preserveAspect)
      .Property("alphaMultiplier", &Image::AlphaMultiplier, &Image::SetAlphaMultiplier)
      .Op("SetNativeSize", &Image::SetNativeSize);
}

void Image::CrossFadeAlpha(float target, float seconds, bool ignoreTimeScale) {
  Engine& e = Engine::Current();
  // Starting from the current multiplier lets a new fade take over a running one without a jump.
  fadeFrom_ = alphaMultiplier_;
  fadeTo_ = target;
  fadeReal_ = ignoreTimeScale;
  fadeStart_ = ignoreTimeScale ? e.RealTime() : e.GameTime();
  fadeSeconds_ = seconds;
  if (seconds <= 0) {
    alphaMultiplier_ = target;
    fadeSeconds_ = 0;
  }
}

void Image::Update() {
  if (fadeSeconds_ <= 0) return;
  Engine& e = Engine::Current();
  // This must be the clock that fadeStart_ was taken from.
  double now = fadeReal_ ? e.RealTime() : e.GameTime();
  double t = std::clamp((now - fadeStart_) / fadeSeconds_, 0.0, 1.0);
  // From 1 to 0 over 2 seconds, 0.5 seconds in: t = 0.25 and the multiplier is 0.75.
  alphaMultiplier_ = static_cast<float>(fadeFrom_ + (fadeTo_ - fadeFrom_) * t);
  if (t >= 1) fadeSeconds_ = 0;
}

void Image::SetNativeSize() {
  if (auto* r = GetComponent<RectTransform>(); r && sprite) r->SetSizeDelta(sprite.LayoutSize());
}

}  // namespace platform

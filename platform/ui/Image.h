#pragma once
#include "platform/assets/Sprite.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// A picture on the UI canvas, drawn at its RectTransform's display size. Its alpha
// multiplier cross-fades in real time, leaving `color` alone.
class Image : public Component {
 public:
  static void Reflect(TypeBuilder<Image>& t);
  void Update() override;

  // Fades the alpha multiplier to `target` over `seconds` (real time when ignoreTimeScale).
  void CrossFadeAlpha(float target, float seconds, bool ignoreTimeScale);
  float AlphaMultiplier() const { return alphaMultiplier_; }
  void SetAlphaMultiplier(float a) {
    alphaMultiplier_ = a;
    fadeSeconds_ = 0;
  }
  // Sizes the display rectangle to the sprite's own size on the layout.
  void SetNativeSize();

  Sprite sprite;
  Color color = Color::White();
  // A touch target for pointer events (buttons and drag triggers need one).
  bool raycastTarget = true;
  // Keep the sprite's proportions inside the rectangle.
  bool preserveAspect = false;

 private:
  float alphaMultiplier_ = 1;
  float fadeFrom_ = 1, fadeTo_ = 1;
  double fadeStart_ = 0, fadeSeconds_ = 0;
  bool fadeReal_ = true;
};

}  // namespace platform

#pragma once
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// The root of a UI tree: maps the 1280 x 720 reference layout onto the main camera's
// view, 100 units in front of it. On 16:9 and wider screens it is 720 layout units high
// and as wide as the screen (1600 at 20:9); on narrower ones it is 1280 wide and as high
// as the screen (800 at 16:10, 960 at 4:3). UI anchored to the sides, the top or the
// bottom follows the screen's edges.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;
  static void Reflect(TypeBuilder<Canvas>& t);

  void Awake() override;
  void Update() override;

  Vec2 LayoutSize() const { return SizeFor(aspect_); }
  static Vec2 SizeFor(float aspect) {
    if (aspect > 0 && aspect < kReferenceWidth / kReferenceHeight) return {kReferenceWidth, kReferenceWidth / aspect};
    return {kReferenceHeight * aspect, kReferenceHeight};
  }
  float Aspect() const { return aspect_; }
  // Follows the screen's aspect; UI anchored away from the centre keeps its place.
  void SetAspect(float aspect);
  // Layout units per world unit (72: the camera shows 10 world units in height).
  static constexpr float kUnitsPerWorld = kReferenceHeight / 10.0f;

  int sortingOrder = 0;

 private:
  void Place();
  float aspect_ = kReferenceWidth / kReferenceHeight;
};

}  // namespace platform

#pragma once
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// For a background: scales its object up (never down) from the scale it was authored
// with, so that its rectangle covers its canvas on every screen shape (a 4:3 canvas is
// taller than the 16:9 layout, a 20:9 one wider). It keeps its proportions; what sticks
// out is off screen.
class CoverScreen : public Component {
 public:
  static void Reflect(TypeBuilder<CoverScreen>& t);
  void Awake() override;
  void Update() override;

 private:
  void Fit();
  Vec3 authored_{1, 1, 1};
};

}  // namespace platform

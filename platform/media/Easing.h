#pragma once
#include "platform/media/Curve.h"

namespace platform {

// The tween curves as functions of the elapsed fraction t: 0 at t <= 0, exactly 1 at
// t >= 1 (so that a finished tween stands on its target), whatever lies between.
class Easing {
 public:
  static double Evaluate(Curve curve, double t);
  static double Linear(double t);
  // Overshoots by about 8 % near t = 0.6, swings back and settles.
  static double Spring(double t);
  // 1 - 2^(-10 t), pulled onto 1 at the end (the formula alone stops 0.1 % short).
  static double EaseOutExpo(double t);
};

}  // namespace platform

/*
 * Maps elapsed time to tween progress, with inputs outside 0 to 1 held at the ends.
 */
#include "platform/media/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

double Easing::Evaluate(Curve curve, double t) {
  switch (curve) {
    case Curve::Linear:
      return Linear(t);
    case Curve::Spring:
      return Spring(t);
    case Curve::EaseOutExpo:
      return EaseOutExpo(t);
  }
  return Linear(t);
}

double Easing::Linear(double t) { return std::clamp(t, 0.0, 1.0); }

double Easing::Spring(double t) {
  double v = std::clamp(t, 0.0, 1.0);
  // The wave fades out as v nears 1, where the last factor is also 1, so the result lands on 1.
  double wave = std::sin(v * std::numbers::pi * (0.2 + 2.5 * v * v * v)) * std::pow(1.0 - v, 2.2);
  return (wave + v) * (1.0 + 1.2 * (1.0 - v));
}

double Easing::EaseOutExpo(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // At t = 0.1 this already gives 0.5.
  return 1.0 - std::exp2(-10.0 * t);
}

}  // namespace platform

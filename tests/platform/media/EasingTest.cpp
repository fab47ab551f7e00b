/*
 * Checks the easing curves, which map a tween's progress t from 0 to 1 onto the share of the way
 * covered. A table pins single values, and further tests cover the exact end points and the
 * overshoot of the spring.
 */
#include <gtest/gtest.h>

#include "platform/media/Easing.h"

using platform::Curve;
using platform::Easing;

namespace {

struct Point {
  Curve curve;
  double t;
  double expected;
};

// Values worked out from the curve formulas independently of the code.
const Point kPoints[] = {
    {Curve::Linear, 0.0, 0.0},
    {Curve::Linear, 0.25, 0.25},
    {Curve::Linear, 1.0, 1.0},
    {Curve::Linear, 1.5, 1.0},  // past the end stays on the target
    {Curve::Spring, 0.0, 0.0},
    {Curve::Spring, 0.1, 0.3128766420495819},
    {Curve::Spring, 0.5, 1.0510158018655051},
    {Curve::Spring, 0.6, 1.0821054796826488},
    {Curve::Spring, 0.75, 0.9863451414512325},
    {Curve::Spring, 0.9, 1.004218148209761},
    {Curve::EaseOutExpo, 0.0, 0.0},
    {Curve::EaseOutExpo, 0.1, 0.5},
    {Curve::EaseOutExpo, 0.25, 0.8232233047033631},
    {Curve::EaseOutExpo, 0.5, 0.96875},
    {Curve::EaseOutExpo, 0.9, 0.998046875},
};

// EaseOutExpo is 1 - 2^(-10t) before the end: t = 0.1 gives 1 - 1/2 = 0.5 and t = 0.5 gives 1 -
// 1/32 = 0.96875.
TEST(EasingTest, CurvesFollowTheirFormulas) {
  for (const auto& p : kPoints)
    EXPECT_NEAR(Easing::Evaluate(p.curve, p.t), p.expected, 1e-12)
        << "curve " << static_cast<int>(p.curve) << " at t = " << p.t;
}

TEST(EasingTest, EveryCurveEndsExactlyOnTheTarget) {
  // The exponential formula alone gives 0.99902 at t = 1.
  for (Curve c : {Curve::Linear, Curve::Spring, Curve::EaseOutExpo}) {
    // Compared without a tolerance, because a finished tween must leave its object exactly on the
    // target.
    EXPECT_EQ(Easing::Evaluate(c, 1.0), 1.0);
    EXPECT_EQ(Easing::Evaluate(c, 0.0), 0.0);
  }
}

TEST(EasingTest, SpringOvershootsAboutEightPercentNearSixTenths) {
  double peak = 0, at = 0;
  for (int i = 0; i <= 1000; ++i) {
    double v = Easing::Spring(i / 1000.0);
    // The strict comparison keeps the first of equal maxima. With steps of 0.001, the sampling
    // error in `at` is far below the 0.02 allowed.
    if (v > peak) {
      peak = v;
      at = i / 1000.0;
    }
  }
  EXPECT_NEAR(peak, 1.084, 0.002);
  EXPECT_NEAR(at, 0.58, 0.02);
  EXPECT_LT(Easing::Spring(0.75), 1.0);  // swings back below before settling
}

}  // namespace

/*
 * Draws whole and real numbers from one generator.
 */
#include "platform/core/RandomSource.h"

namespace platform {

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<long long> d(min, static_cast<long long>(max) - 1);
  return static_cast<int>(d(gen_));
}

float RandomSource::Range(float min, float max) {
  if (max <= min) return min;
  // The distribution excludes its upper end, so that end moves one step past max; the clamp below
  // catches any excess.
  std::uniform_real_distribution<double> d(min, std::nextafter(static_cast<double>(max), 1e300));
  double v = d(gen_);
  return static_cast<float>(v > max ? max : v);
}

}  // namespace platform

#include "platform/media/AnimationTrack.h"

#include <algorithm>

namespace platform {

std::size_t AnimationTrack::StepAt(double t) const {
  // The last key whose time has come; the first key before any has.
  auto it = std::upper_bound(times.begin(), times.end(), t, [](double v, float k) { return v < k; });
  return it == times.begin() ? 0 : static_cast<std::size_t>(it - times.begin()) - 1;
}

Vec3 AnimationTrack::VectorAt(double t) const {
  if (vectors.empty()) return {};
  if (t <= times.front()) return vectors.front();
  if (t >= times.back()) return vectors.back();
  std::size_t i = StepAt(t);
  double span = times[i + 1] - times[i];
  if (span <= 0) return vectors[i + 1];
  auto k = static_cast<float>((t - times[i]) / span);
  return vectors[i] + (vectors[i + 1] - vectors[i]) * k;
}

}  // namespace platform

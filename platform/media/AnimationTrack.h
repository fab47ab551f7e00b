#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/math/Vec3.h"
#include "platform/media/AnimatedProperty.h"

namespace platform {

// Keyframes of one property of one object: the animator's own (empty path) or a
// descendant's ("Lid" or "Body/Lid"). Times ascend. Position, scale, rotation and
// alpha interpolate linearly between keys; sprite and active hold each key's value
// until the next. Before the first key the first value holds, after the last the last.
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  // Vector tracks drive the first `axes` components and leave the others alone:
  // 1 is rotation about z alone, 2 is x and y, 3 all three.
  int axes = 3;
  std::vector<float> times;
  std::vector<Vec3> vectors;  // position, scale, rotation; alpha in x
  std::vector<Sprite> sprites;
  std::vector<char> flags;  // active

  std::size_t KeyCount() const { return times.size(); }
  // Linear value at time t (vector and alpha tracks).
  Vec3 VectorAt(double t) const;
  // Index of the key in force at time t (sprite and active tracks).
  std::size_t StepAt(double t) const;
};

}  // namespace platform

#pragma once

namespace platform {

// The engine's random numbers for game code.
class Random {
 public:
  static int Range(int min, int maxExclusive);
  static float Range(float min, float maxInclusive);
  static float Value();
};

}  // namespace platform

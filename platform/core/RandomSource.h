#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The run's one random generator; tests fix its seed.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : gen_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); }
  // min inclusive, max exclusive; max <= min gives min.
  int Range(int min, int max);
  // Both ends inclusive.
  float Range(float min, float max);
  float Value() { return Range(0.0f, 1.0f); }
  std::mt19937_64& Generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace platform

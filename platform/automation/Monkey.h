#pragma once
#include <cstdint>
#include <functional>
#include <random>

#include "platform/input/RawPointer.h"
#include "platform/math/Vec2.h"

namespace platform {

class Engine;
class Renderer;

// Random play for robustness runs: seeded taps, drags and back presses, on objects and
// anywhere, with scene switches now and then. A run is the same for the same seed.
class Monkey {
 public:
  struct Counts {
    long long events = 0, taps = 0, drags = 0, backs = 0, waits = 0;
    long long frames = 0, sceneSwitches = 0, dialogsClosed = 0, quitsRefused = 0;
  };
  Monkey(Engine& engine, Renderer* renderer, std::uint64_t seed);
  // Asked after every event; closes a dialog that is up and says whether it did (the
  // game knows its quit dialog, the engine does not).
  void SetDialogCloser(std::function<bool()> closeIfUp) { closer_ = std::move(closeIfUp); }
  // How many events pass between scene switches (0: never).
  void SetSceneSwitchEvery(long long events) { switchEvery_ = events; }
  Counts Run(long long events);

 private:
  void Step(int frames);
  void Pointer(RawPointer::Phase phase, Vec2 at);
  Vec2 RandomPoint();
  Vec2 ObjectPoint();
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  Engine& engine_;
  Renderer* renderer_;
  std::mt19937_64 random_;
  std::function<bool()> closer_;
  long long switchEvery_ = 1000;
  Counts counts_;
};

}  // namespace platform

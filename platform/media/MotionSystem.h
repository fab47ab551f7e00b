#pragma once
#include "platform/media/TweenEngine.h"

namespace platform {

class Engine;

// The engine's motion step, each frame after delayed calls and sequences and before
// destroys. Hung on the engine as a service the first time anything needs it.
class MotionSystem {
 public:
  explicit MotionSystem(Engine& engine) : engine_(engine) {}
  MotionSystem(const MotionSystem&) = delete;
  MotionSystem& operator=(const MotionSystem&) = delete;

  // The engine's motion system, installed (with its frame hook) on first use.
  static MotionSystem& Of(Engine& engine);

  TweenEngine& Tweens() { return tweens_; }

  void Step();

 private:
  Engine& engine_;
  TweenEngine tweens_;
};

}  // namespace platform

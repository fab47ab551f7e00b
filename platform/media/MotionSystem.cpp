#include "platform/media/MotionSystem.h"

#include "platform/core/Engine.h"

namespace platform {

MotionSystem& MotionSystem::Of(Engine& engine) {
  if (auto* m = engine.Service<MotionSystem>()) return *m;
  MotionSystem& m = engine.SetService(std::make_shared<MotionSystem>(engine));
  // The engine drops its services only after its last frame, so the hook never
  // outlives the system.
  engine.AddHook(FramePhase::Motion, [&m] { m.Step(); });
  return m;
}

void MotionSystem::Step() {
  const double dt = engine_.DeltaTime();
  const long long frame = engine_.Frame();
  tweens_.Advance(dt, frame);
}

}  // namespace platform

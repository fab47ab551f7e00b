/*
 * Forwards a handle to the tween engine of the current engine's MotionSystem; with no engine or
 * service, IsRunning is false and Stop does nothing.
 */
#include "platform/media/TweenHandle.h"

#include "platform/core/Engine.h"
#include "platform/media/MotionSystem.h"

namespace platform {

bool TweenHandle::IsRunning() const {
  Engine* e = Engine::CurrentOrNull();
  auto* motion = e ? e->Service<MotionSystem>() : nullptr;
  return motion && motion->Tweens().IsRunning(*this);
}

void TweenHandle::Stop() const {
  Engine* e = Engine::CurrentOrNull();
  if (auto* motion = e ? e->Service<MotionSystem>() : nullptr) motion->Tweens().Stop(*this);
}

}  // namespace platform

/*
 * Passes tween requests to the tween engine held by the current engine's MotionSystem. The three
 * starting calls differ only in the kind they give Begin, which adds the current frame number;
 * that number keeps a tween from advancing in the frame that made it.
 */
#include "platform/media/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/media/MotionSystem.h"

namespace platform {
namespace {

// Negative or non-finite seconds count as zero: a Once tween then lands on its target at its first
// advance, while a looping one is held there until stopped.
TweenHandle Begin(const SceneObject& object, TweenKind kind, const Vec3& target, float seconds, Curve curve,
                  LoopMode loop, TweenCompletion onComplete) {
  Engine& e = Engine::Current();
  // The values must follow the order of Request's fields.
  TweenEngine::Request request{kind, target, seconds, curve, loop, std::move(onComplete)};
  return MotionSystem::Of(e).Tweens().Start(object, std::move(request), e.Frame());
}

}  // namespace

TweenHandle Tweens::MoveTo(const SceneObject& object, const Vec3& target, float seconds, Curve curve, LoopMode loop,
                           TweenCompletion onComplete) {
  return Begin(object, TweenKind::Move, target, seconds, curve, loop, std::move(onComplete));
}

TweenHandle Tweens::ScaleTo(const SceneObject& object, const Vec3& target, float seconds, Curve curve, LoopMode loop,
                            TweenCompletion onComplete) {
  return Begin(object, TweenKind::Scale, target, seconds, curve, loop, std::move(onComplete));
}

// Going from 350 to 10 degrees turns back through 340, not forward through 20.
TweenHandle Tweens::RotateTo(const SceneObject& object, const Vec3& eulerAngles, float seconds, Curve curve,
                             LoopMode loop, TweenCompletion onComplete) {
  return Begin(object, TweenKind::Rotate, eulerAngles, seconds, curve, loop, std::move(onComplete));
}

void Tweens::Stop(const SceneObject& object) {
  if (auto* m = Engine::Current().Service<MotionSystem>()) m->Tweens().StopAll(object);
}

bool Tweens::IsTweening(const SceneObject& object) {
  auto* m = Engine::Current().Service<MotionSystem>();
  return m && m->Tweens().IsTweening(object);
}

}  // namespace platform

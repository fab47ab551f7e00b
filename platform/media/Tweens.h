#pragma once
#include "platform/math/Vec3.h"
#include "platform/media/Curve.h"
#include "platform/media/LoopMode.h"
#include "platform/media/TweenCompletion.h"
#include "platform/media/TweenHandle.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// Tweens of the current engine, in game time:
//
//   Tweens::MoveTo(hand, end.GetTransform().Position(), 1.0f, Curve::Linear, LoopMode::Restart);
//   Tweens::ScaleTo(bar, {1.1f, 1, 1}, 0.5f, Curve::Linear, LoopMode::Once,
//                   TweenCompletion::Call(controller, "Reset", 3));
//   Tweens::Stop(hand);
//
// Move drives the world position, Scale the local scale, Rotate the world Euler angles
// (component by component, no wrapping). The curve defaults to ease-out exponential.
// A tween starts from where the object stands on its first advance (the next frame)
// and replaces a running tween of the same kind on the same object; a replaced or
// stopped tween makes no completion call, a finished one makes it exactly once.
// An absent object throws MissingObjectError.
class Tweens {
 public:
  static TweenHandle MoveTo(const SceneObject& object, const Vec3& target, float seconds,
                            Curve curve = Curve::EaseOutExpo, LoopMode loop = LoopMode::Once,
                            TweenCompletion onComplete = {});
  static TweenHandle ScaleTo(const SceneObject& object, const Vec3& target, float seconds,
                             Curve curve = Curve::EaseOutExpo, LoopMode loop = LoopMode::Once,
                             TweenCompletion onComplete = {});
  static TweenHandle RotateTo(const SceneObject& object, const Vec3& eulerAngles, float seconds,
                              Curve curve = Curve::EaseOutExpo, LoopMode loop = LoopMode::Once,
                              TweenCompletion onComplete = {});
  // Ends every tween of the object where it stands, without completion calls.
  static void Stop(const SceneObject& object);
  static bool IsTweening(const SceneObject& object);
};

}  // namespace platform

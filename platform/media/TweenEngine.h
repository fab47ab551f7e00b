#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/media/Curve.h"
#include "platform/media/LoopMode.h"
#include "platform/media/TweenCompletion.h"
#include "platform/media/TweenHandle.h"
#include "platform/media/TweenKind.h"
#include "platform/scene/detail/ObjectNode.h"

namespace platform {

class Transform;

// Every running tween of one engine, advanced once a frame in game time.
//
// A tween belongs to its object: it ends when the object is destroyed (no completion
// then), and a new tween of the same kind on the same object replaces it. It takes its
// start value on its first advance, which comes on the frame after it was made, so
// code may still place the object after asking for the tween.
class TweenEngine {
 public:
  struct Request {
    TweenKind kind = TweenKind::Move;
    Vec3 to;
    double seconds = 0;
    Curve curve = Curve::EaseOutExpo;
    LoopMode loop = LoopMode::Once;
    TweenCompletion completion;
  };

  // Throws MissingObjectError for an absent object.
  TweenHandle Start(const SceneObject& object, Request request, long long frame);
  void Stop(const TweenHandle& handle);
  void StopAll(const SceneObject& object);
  bool IsRunning(const TweenHandle& handle) const;
  bool IsTweening(const SceneObject& object) const;
  std::size_t Running() const { return running_; }

  // Advances the tweens made before `frame` by dt seconds, then calls the completions
  // of those that finished, in the order the tweens were made.
  void Advance(double dt, long long frame);

 private:
  struct Tween {
    std::weak_ptr<detail::ObjectNode> node;
    detail::ObjectNode* raw = nullptr;  // valid while node has not expired
    Transform* transform = nullptr;     // valid while raw is not destroyed
    std::uint64_t serial = 0;
    std::uint64_t objectId = 0;
    long long createdFrame = 0;
    double elapsed = 0;
    double duration = 0;
    Vec3 from, to;
    TweenKind kind = TweenKind::Move;
    Curve curve = Curve::EaseOutExpo;
    LoopMode loop = LoopMode::Once;
    bool live = false;
    bool started = false;
  };
  struct Finished {
    std::uint64_t serial;
    TweenCompletion completion;
  };

  void Kill(std::uint32_t slot);
  static Vec3 Read(const Tween& t);
  static void Write(const Tween& t, const Vec3& value);

  // Slots keep their index for a tween's life, so handles find their tween directly;
  // freed slots are reused. Completions sit apart from the data touched every frame.
  std::vector<Tween> slots_;
  std::vector<TweenCompletion> completions_;
  std::vector<std::uint32_t> free_;
  // Per object, the slot (+1, 0 for none) of its tween of each kind.
  std::unordered_map<std::uint64_t, std::array<std::uint32_t, 3>> byObject_;
  std::vector<Finished> finished_;
  std::uint64_t nextSerial_ = 1;
  std::size_t running_ = 0;
};

}  // namespace platform

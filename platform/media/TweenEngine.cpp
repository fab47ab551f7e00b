#include "platform/media/TweenEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/media/Easing.h"
#include "platform/scene/Transform.h"
#include "platform/scene/detail/Access.h"

namespace platform {
namespace {

// Fixed steps of 1/60 s add up to a duration only within rounding; closer than this
// counts as there.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

TweenHandle TweenEngine::Start(const SceneObject& object, Request request, long long frame) {
  std::shared_ptr<detail::ObjectNode> node = detail::Access::Node(object);
  if (!node || node->destroyed) throw MissingObjectError("cannot tween an object that no longer exists");
  auto& kinds = byObject_[node->id];
  auto kindIndex = static_cast<std::size_t>(request.kind);
  if (kinds[kindIndex]) Kill(kinds[kindIndex] - 1);

  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    completions_.emplace_back();
  }
  Tween& t = slots_[slot];
  t.node = node;
  t.raw = node.get();
  t.transform = static_cast<Transform*>(node->components[0].get());
  t.serial = nextSerial_++;
  t.objectId = node->id;
  t.createdFrame = frame;
  t.elapsed = 0;
  t.duration = std::isfinite(request.seconds) ? std::max(0.0, request.seconds) : 0.0;
  t.to = request.to;
  t.kind = request.kind;
  t.curve = request.curve;
  t.loop = request.loop;
  t.live = true;
  t.started = false;
  if (request.completion && !request.completion.target) request.completion.target = object;
  completions_[slot] = std::move(request.completion);
  // Kill may have erased the entry that `kinds` refers to; look it up again.
  byObject_[node->id][kindIndex] = slot + 1;
  ++running_;
  return TweenHandle(t.serial, slot);
}

void TweenEngine::Kill(std::uint32_t slot) {
  Tween& t = slots_[slot];
  if (!t.live) return;
  t.live = false;
  t.node.reset();
  t.raw = nullptr;
  t.transform = nullptr;
  completions_[slot] = {};
  free_.push_back(slot);
  --running_;
  auto it = byObject_.find(t.objectId);
  if (it == byObject_.end()) return;
  auto& kinds = it->second;
  auto& mine = kinds[static_cast<std::size_t>(t.kind)];
  if (mine == slot + 1) mine = 0;
  if (!kinds[0] && !kinds[1] && !kinds[2]) byObject_.erase(it);
}

void TweenEngine::Stop(const TweenHandle& handle) {
  if (IsRunning(handle)) Kill(handle.Slot());
}

void TweenEngine::StopAll(const SceneObject& object) {
  auto it = byObject_.find(object.Id());
  if (it == byObject_.end()) return;
  auto kinds = it->second;  // Kill edits the entry
  for (auto s : kinds)
    if (s) Kill(s - 1);
}

bool TweenEngine::IsRunning(const TweenHandle& handle) const {
  if (!handle || handle.Slot() >= slots_.size()) return false;
  const Tween& t = slots_[handle.Slot()];
  return t.live && t.serial == handle.Serial() && !t.node.expired() && !t.raw->destroyed;
}

bool TweenEngine::IsTweening(const SceneObject& object) const {
  auto it = byObject_.find(object.Id());
  if (it == byObject_.end()) return false;
  for (auto s : it->second)
    if (s && IsRunning(TweenHandle(slots_[s - 1].serial, s - 1))) return true;
  return false;
}

Vec3 TweenEngine::Read(const Tween& t) {
  const Transform& tr = *t.transform;
  bool root = t.raw->parent.expired();
  switch (t.kind) {
    case TweenKind::Move:
      return root ? tr.LocalPosition() : tr.Position();
    case TweenKind::Scale:
      return tr.LocalScale();
    case TweenKind::Rotate:
      return root ? tr.LocalEulerAngles() : tr.EulerAngles();
  }
  return {};
}

void TweenEngine::Write(const Tween& t, const Vec3& value) {
  Transform& tr = *t.transform;
  // A root's world values are its local ones; going straight there skips the parent
  // lookups, which cost more than the tween itself.
  bool root = t.raw->parent.expired();
  switch (t.kind) {
    case TweenKind::Move:
      if (root) tr.SetLocalPosition(value);
      else tr.SetPosition(value);
      break;
    case TweenKind::Scale:
      tr.SetLocalScale(value);
      break;
    case TweenKind::Rotate:
      if (root) tr.SetLocalEulerAngles(value);
      else tr.SetEulerAngles(value);
      break;
  }
}

void TweenEngine::Advance(double dt, long long frame) {
  if (running_ == 0) return;
  const std::size_t n = slots_.size();
  for (std::uint32_t i = 0; i < n; ++i) {
    Tween& t = slots_[i];
    if (!t.live || t.createdFrame >= frame) continue;
    // Destroying an object marks it before its components go, so an object that is
    // neither gone nor marked still has its transform.
    if (t.node.expired() || t.raw->destroyed) {
      Kill(i);
      continue;
    }
    if (!t.started) {
      t.from = Read(t);
      t.started = true;
    }
    t.elapsed += dt;

    double fraction;
    if (t.loop == LoopMode::Once || t.duration <= 0) {
      if (t.elapsed >= t.duration - kTimeEpsilon) {
        Write(t, t.to);  // exactly the target, whatever the curve's rounding
        if (t.loop == LoopMode::Once) {
          finished_.push_back({t.serial, std::move(completions_[i])});
          Kill(i);
        }
        continue;
      }
      fraction = t.elapsed / t.duration;
    } else {
      // Whole cycles land exactly on a turning point despite the sum's rounding.
      double cycles = t.elapsed / t.duration;
      double whole = std::floor(cycles + 0.5);
      if (std::abs(cycles - whole) * t.duration < kTimeEpsilon) cycles = whole;
      double passes = std::floor(cycles);
      fraction = cycles - passes;
      if (t.loop == LoopMode::PingPong && std::fmod(passes, 2.0) == 1.0) fraction = 1.0 - fraction;
    }
    auto k = static_cast<float>(Easing::Evaluate(t.curve, fraction));
    Write(t, t.from + (t.to - t.from) * k);
  }

  if (finished_.empty()) return;
  // Completions run after every tween has moved, so each sees this frame's values,
  // and may start or stop tweens freely.
  auto done = std::move(finished_);
  finished_.clear();
  std::sort(done.begin(), done.end(), [](const Finished& a, const Finished& b) { return a.serial < b.serial; });
  for (auto& f : done) {
    const TweenCompletion& c = f.completion;
    if (!c || !c.target) continue;  // a target that has gone takes no call
    c.target.SendMessage(c.op, c.arg ? Arg(*c.arg) : Arg());
  }
}

}  // namespace platform

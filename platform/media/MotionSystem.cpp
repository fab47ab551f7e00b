/*
 * Drives all motion from one hook per frame: Step advances tweens, then animators, then particle
 * systems. Components sign in and out through Add and Remove, and the lists hold weak pointers, so
 * signing in does not keep a component alive. Since animators can change the lists while they run,
 * Step walks copies.
 */
#include "platform/media/MotionSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/detail/World.h"

namespace platform {

MotionSystem& MotionSystem::Of(Engine& engine) {
  if (auto* m = engine.Service<MotionSystem>()) return *m;
  MotionSystem& m = engine.SetService(std::make_shared<MotionSystem>(engine));
  // The engine drops its services only after its last frame, so the hook never
  // outlives the system.
  engine.AddHook(FramePhase::Motion, [&m] { m.Step(); });
  return m;
}

void MotionSystem::Add(std::vector<Member>& list, Component& c) {
  // Signing in twice keeps one entry, so a component is not advanced twice per frame.
  for (const auto& m : list)
    if (m.raw == &c) return;
  list.push_back({c.weak_from_this(), &c});
}

void MotionSystem::Remove(std::vector<Member>& list, const Component& c) {
  // Compares addresses only, so no owner has to be locked.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Member& m) { return m.raw == &c; }), list.end());
}

void MotionSystem::Add(Animator& animator) { Add(animators_, animator); }
void MotionSystem::Remove(const Animator& animator) { Remove(animators_, animator); }
void MotionSystem::Add(ParticleSystem& particles) { Add(particles_, particles); }
void MotionSystem::Remove(const ParticleSystem& particles) { Remove(particles_, particles); }

std::vector<ParticleSystem*> MotionSystem::ParticleSystems() const {
  std::vector<ParticleSystem*> out;
  // The cast holds because only the ParticleSystem overload of Add fills this list.
  for (const auto& m : particles_)
    if (auto c = m.owner.lock(); c && c->Alive()) out.push_back(static_cast<ParticleSystem*>(m.raw));
  return out;
}

void MotionSystem::Step() {
  const double dt = engine_.DeltaTime();
  const long long frame = engine_.Frame();
  tweens_.Advance(dt, frame);

  // Events may enable, disable or destroy animators: walk a copy, and skip the ones
  // that signed out meanwhile.
  auto animators = animators_;
  for (const auto& m : animators) {
    // The locked pointer also keeps the component in memory while its own events run, even if one
    // destroys it.
    auto c = m.owner.lock();
    if (!c || !c->IsActiveAndEnabled()) continue;
    // Checked against the live list, not the copy, which still has those that left.
    if (std::none_of(animators_.begin(), animators_.end(), [&](const Member& x) { return x.raw == m.raw; })) continue;
    detail::World::Guard(*c, "animation", [&] { static_cast<Animator&>(*c).Advance(dt); });
  }

  auto particles = particles_;
  for (const auto& m : particles) {
    auto c = m.owner.lock();
    if (!c || !c->IsActiveAndEnabled()) continue;
    detail::World::Guard(*c, "particles", [&] { static_cast<ParticleSystem&>(*c).Advance(dt, frame); });
  }
}

}  // namespace platform

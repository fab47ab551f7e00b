#pragma once
#include <memory>
#include <vector>

#include "platform/media/TweenEngine.h"

namespace platform {

class Animator;
class Component;
class Engine;
class ParticleSystem;

// The engine's motion step: tweens, then animators (with their events), then particles,
// each frame after delayed calls and sequences and before destroys. Hung on the
// engine as a service the first time anything needs it.
class MotionSystem {
 public:
  explicit MotionSystem(Engine& engine) : engine_(engine) {}
  MotionSystem(const MotionSystem&) = delete;
  MotionSystem& operator=(const MotionSystem&) = delete;

  // The engine's motion system, installed (with its frame hook) on first use.
  static MotionSystem& Of(Engine& engine);

  TweenEngine& Tweens() { return tweens_; }

  // Enabled animators and particle systems sign in and out here.
  void Add(Animator& animator);
  void Remove(const Animator& animator);
  void Add(ParticleSystem& particles);
  void Remove(const ParticleSystem& particles);
  // The enabled particle systems, in the order they were enabled (for drawing).
  std::vector<ParticleSystem*> ParticleSystems() const;
  std::size_t AnimatorCount() const { return animators_.size(); }

  void Step();

 private:
  struct Member {
    std::weak_ptr<Component> owner;
    Component* raw;
  };
  static void Add(std::vector<Member>& list, Component& c);
  static void Remove(std::vector<Member>& list, const Component& c);

  Engine& engine_;
  TweenEngine tweens_;
  std::vector<Member> animators_;
  std::vector<Member> particles_;
};

}  // namespace platform

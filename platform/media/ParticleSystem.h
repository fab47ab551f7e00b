#pragma once
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/math/Color.h"
#include "platform/media/Particle.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// Emits sprite particles from its object's world position, in game time: a stream at
// `emissionRate` per second while playing, and bursts with Emit(n). Particles fly at
// `startSpeed` in a cone `spreadAngle` degrees wide around `direction` (degrees, 90 is
// up, turned with the object), fall with `gravity`, spin, fade out over their life and
// die after `lifetime` seconds. They stay where they were emitted when the object
// moves. Random choices come from the engine's seeded source, so runs repeat.
//
// Playing starts on enable when playOnAwake is set; disabling stops and clears. New
// particles first move on the frame after they were emitted. The renderer draws
// Particles() with the sprite, colour, sorting layer and order below.
class ParticleSystem : public Component {
 public:
  static void Reflect(TypeBuilder<ParticleSystem>& t);
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  // Ends the stream; the particles in the air live out their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  // A burst of n particles now (up to maxParticles alive).
  void Emit(int n);
  // Between Play and Stop; a system that does not loop stops playing once its
  // duration is over and its last particle has died.
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }

  // The motion step (MotionSystem).
  void Advance(double dt, long long frame);

  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;       // seconds of stream per Play when not looping
  float emissionRate = 10;  // per second, at most 10000
  int maxParticles = 1000;  // at most 10000
  float lifetime = 1;
  float startSpeed = 5;
  float speedSpread = 0;  // 0..1: speeds drawn down to (1 - speedSpread) x startSpeed
  float direction = 90;
  float spreadAngle = 30;
  float gravity = 0;  // world units per second squared, downwards
  float startSize = 0.2f;
  float startRotation = 0;
  float rotationSpread = 0;  // start rotations drawn within +- this
  float rotationSpeed = 0;
  bool fadeOut = true;
  Sprite sprite;
  Color color = Color::White();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

 private:
  void Spawn(int n, long long frame);
  Color ColorAt(const Particle& p) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  double emitted_ = 0;      // seconds of stream so far
  double accumulator_ = 0;  // particles owed by the stream
  long long playFrame_ = -1;
};

}  // namespace platform

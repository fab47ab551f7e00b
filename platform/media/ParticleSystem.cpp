/*
 * Simulates particles one frame at a time. OnEnable registers the system with MotionSystem, and
 * each Advance moves and ages the living particles, removes the dead, then spawns what the stream
 * owes. Stream and bursts share Spawn, which enforces the limit on living particles. Two flags
 * track the state: emitting_ ends with the stream, while playing_ lasts until the final particle
 * of a run that ended by itself has died.
 */
#include "platform/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/media/MotionSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

// Absorbs rounding in summed time steps, which could otherwise end a life or release a particle
// one frame late.
constexpr double kTimeEpsilon = 1e-6;
// Far above any effect a child sees; a typo in a scene file stays a typo, not a stall.
constexpr int kMaxParticlesCap = 10000;
constexpr float kEmissionRateCap = 10000;

}  // namespace

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  t.Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("looping", &ParticleSystem::looping)
      .Field("duration", &ParticleSystem::duration)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("speedSpread", &ParticleSystem::speedSpread)
      .Field("direction", &ParticleSystem::direction)
      .Field("spreadAngle", &ParticleSystem::spreadAngle)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("rotationSpread", &ParticleSystem::rotationSpread)
      .Field("rotationSpeed", &ParticleSystem::rotationSpeed)
      .Field("fadeOut", &ParticleSystem::fadeOut)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("color", &ParticleSystem::color)
      .Field("sortingLayer", &ParticleSystem::sortingLayer)
      .Field("sortingOrder", &ParticleSystem::sortingOrder)
      .ReadOnly("isPlaying", &ParticleSystem::IsPlaying)
      .ReadOnly("particleCount", &ParticleSystem::ParticleCount)
      .Op("Play", &ParticleSystem::Play)
      .Op("Stop", &ParticleSystem::Stop)
      .Op("Clear", &ParticleSystem::Clear)
      .Op("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
  MotionSystem::Of(Engine::Current()).Add(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Engine* e = Engine::CurrentOrNull();
  // A missing engine or service skips only the removal; the particles are still dropped below.
  if (auto* m = e ? e->Service<MotionSystem>() : nullptr) m->Remove(*this);
  Stop();
  Clear();
}

// Restarts the stream's clock and drops any owed fraction, but leaves living particles alone.
// Recording the frame holds the stream back until a later one.
void ParticleSystem::Play() {
  playing_ = true;
  emitting_ = true;
  emitted_ = 0;
  accumulator_ = 0;
  playFrame_ = Engine::Current().Frame();
}

// IsPlaying turns false at once, though Advance goes on moving the particles that remain.
void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Emit(int n) {
  if (n <= 0 || !IsActiveAndEnabled()) return;
  Spawn(n, Engine::Current().Frame());
}

void ParticleSystem::Spawn(int n, long long frame) {
  // With a limit of 1000 and 995 alive, a request for 20 spawns 5; the other 15 are lost, not
  // owed. A negative limit leaves no room.
  int room = std::max(0, std::min(maxParticles, kMaxParticlesCap) - static_cast<int>(particles_.size()));
  n = std::min(n, room);
  if (n <= 0) return;
  Transform& tr = GetTransform();
  const Vec3 origin = tr.Position();
  const float turn = tr.EulerAngles().z;
  RandomSource& rng = Engine::Current().Rng();
  const float half = std::abs(spreadAngle) / 2;
  for (int i = 0; i < n; ++i) {
    Particle p;
    p.position = origin;
    // The random source is used only where a spread is set, in the order angle, speed, rotation.
    // Changing that order changes what a seeded run produces.
    float angle = direction + turn + (half > 0 ? rng.Range(-half, half) : 0.0f);
    float speed = startSpeed;
    // A spread of 0.25 and a draw of 0.5 give 0.875 of startSpeed.
    if (speedSpread > 0) speed *= 1.0f - std::clamp(speedSpread, 0.0f, 1.0f) * rng.Value();
    auto radians = static_cast<float>(angle * std::numbers::pi / 180.0);
    p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed, 0};
    p.lifetime = lifetime;
    p.size = startSize;
    p.rotation = startRotation + (rotationSpread > 0 ? rng.Range(-rotationSpread, rotationSpread) : 0.0f);
    p.angularVelocity = rotationSpeed;
    p.color = color;
    p.bornFrame = frame;
    particles_.push_back(p);
  }
}

// Starts from the system's current colour, not the particle's own, so a change of colour also
// tints particles already in the air. At age 0.25 of a lifetime of 1, alpha is multiplied by 0.75.
Color ParticleSystem::ColorAt(const Particle& p) const {
  Color c = color;
  if (fadeOut && p.lifetime > 0) c.a *= static_cast<float>(std::clamp(1.0 - p.age / p.lifetime, 0.0, 1.0));
  return c;
}

void ParticleSystem::Advance(double dt, long long frame) {
  const auto step = static_cast<float>(dt);
  for (auto& p : particles_) {
    if (p.bornFrame >= frame) continue;
    p.age += dt;
    // Velocity changes before position, so a step already moves with this frame's gravity;
    // swapping the two would alter the paths.
    p.velocity.y -= gravity * step;
    p.position += p.velocity * step;
    p.rotation += p.angularVelocity * step;
    p.color = ColorAt(p);
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [frame](const Particle& p) {
                                    // The frame test keeps even a particle with zero lifetime
                                    // until a later frame's advance.
                                    return p.bornFrame < frame && p.age >= p.lifetime - kTimeEpsilon;
                                  }),
                   particles_.end());

  if (emitting_ && frame > playFrame_) {
    double streamed = dt;
    emitted_ += dt;
    if (!looping && emitted_ >= duration - kTimeEpsilon) {
      // Only the part of the step inside the duration emits: with duration 5, going from 4.99 to
      // 5.01 streams 0.01 of the 0.02 seconds.
      streamed = std::max(0.0, dt - (emitted_ - duration));
      emitting_ = false;
    }
    accumulator_ += std::clamp(emissionRate, 0.0f, kEmissionRateCap) * streamed;
    // Fractions carry over: at 10 per second and 60 frames per second each frame owes about 0.167,
    // so one particle comes every sixth frame. The tolerance can round up, hence the floor at zero
    // below.
    auto n = static_cast<int>(std::floor(accumulator_ + kTimeEpsilon));
    accumulator_ = std::max(0.0, accumulator_ - n);
    Spawn(n, frame);
  }
  // Checked after Spawn, so particles from the stream's last step still count as playing.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform

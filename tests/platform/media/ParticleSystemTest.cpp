/*
 * Checks ParticleSystem by emitting particles, advancing game time and reading the live particles
 * back. Bursts come from Emit and streams from Play or playOnAwake; both fill the same particle
 * list and obey the same limit. The fixture supplies an emitter with randomness and automatic
 * start turned off, so positions and counts can be worked out by hand from frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/media/MotionSystem.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"
#include "tests/support/TestEngine.h"

using platform::ParticleSystem;
using platform::SceneObject;
using platform::Vec3;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A system that does nothing by itself: no stream on enable, straight up, no spread.
  ParticleSystem* Make(Vec3 at = {2, 3, 0}) {
    SceneObject o = SceneObject::Create("Sparkle");
    o.GetTransform().SetPosition(at);
    // The object is off while the component is added and set up, so enabling it later already sees
    // playOnAwake as false. Added to an active object, the component could start its stream before
    // the settings are made.
    o.SetActive(false);
    auto* ps = o.AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->spreadAngle = 0;
    ps->lifetime = 1;
    o.SetActive(true);
    return ps;
  }
  testing_support::TestEngine engine;
};

TEST_F(ParticleSystemTest, EmittedParticlesLiveTheirLifetimeInGameTime) {
  auto* ps = Make();
  ps->Emit(30);
  EXPECT_EQ(ps->ParticleCount(), 30);
  EXPECT_FALSE(ps->IsPlaying());  // a burst is not a stream
  // The lifetime of 1 s is 60 frames: all 30 particles are there after 59 and gone after the next.
  engine->RunFrames(59);
  EXPECT_EQ(ps->ParticleCount(), 30);
  engine->Step();  // one second after the burst
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyFromWhereTheyWereEmittedAndStayOffTheObject) {
  auto* ps = Make({2, 3, 90});
  ps->direction = 0;  // to the right
  ps->startSpeed = 4;
  ps->Emit(1);
  EXPECT_EQ(ps->Particles()[0].position, Vec3(2, 3, 90));
  ps->GetTransform().SetPosition({-50, 0, 0});  // moving the emitter leaves them where they are
  engine->RunFrames(30);
  const auto& p = ps->Particles()[0];
  // 30 frames at speed 4 cover 2 units, so x goes from 2 to 4. Had the particle followed its
  // emitter, it would be near -48.
  EXPECT_NEAR(p.position.x, 4, 1e-4);
  EXPECT_NEAR(p.position.y, 3, 1e-4);
  EXPECT_EQ(p.position.z, 90);
}

TEST_F(ParticleSystemTest, GravityPullsDownAndAgeFadesAndSpins) {
  auto* ps = Make();
  ps->startSpeed = 0;
  ps->gravity = 9.8f;
  ps->color = {1, 0.5f, 0, 0.8f};
  ps->rotationSpeed = 90;
  ps->startSize = 0.3f;
  ps->Emit(1);
  engine->RunFrames(30);
  const auto& p = ps->Particles()[0];
  // After half a second the speed is -9.8 * 0.5 = -4.9, the alpha 0.8 * 0.5 = 0.4 and the rotation
  // 90 * 0.5 = 45 degrees. The position is only checked for having dropped, as its exact value
  // depends on how the steps are summed.
  EXPECT_NEAR(p.velocity.y, -4.9f, 1e-4);
  EXPECT_LT(p.position.y, 3);
  EXPECT_NEAR(p.color.a, 0.4f, 1e-5);  // half its life gone
  EXPECT_EQ(p.color.g, 0.5f);
  EXPECT_NEAR(p.rotation, 45, 1e-3);
  EXPECT_EQ(p.size, 0.3f);
}

TEST_F(ParticleSystemTest, AStreamEmitsAtItsRateAndAShortOneEnds) {
  auto* stream = Make();
  stream->emissionRate = 30;
  // Longer than the 3 s this test runs, so none of the stream's particles expire and the counts
  // show emission alone.
  stream->lifetime = 10;
  stream->Play();
  engine->RunSeconds(1);
  EXPECT_EQ(stream->ParticleCount(), 30);

  auto* shot = Make();
  shot->emissionRate = 40;
  shot->looping = false;
  shot->duration = 0.5f;
  shot->lifetime = 0.25f;
  shot->Play();
  // The short stream emits for 0.5 s and its last particle lives 0.25 s more, so it is empty by
  // 0.75 s. The long one runs on meanwhile and goes from 30 to 60.
  engine->RunSeconds(1);
  EXPECT_EQ(stream->ParticleCount(), 60);
  EXPECT_EQ(shot->ParticleCount(), 0);
  EXPECT_FALSE(shot->IsPlaying());  // its stream is over and its particles are gone
  stream->Stop();
  engine->RunSeconds(1);
  EXPECT_FALSE(stream->IsPlaying());
  EXPECT_EQ(stream->ParticleCount(), 60);  // stopping ends the stream, not the particles
}

TEST_F(ParticleSystemTest, BurstsStopAtTheLimitAndSwitchingOffClears) {
  auto* ps = Make();
  ps->maxParticles = 50;
  ps->Emit(40);
  // Only 10 of these 40 still fit under the limit of 50; the burst is cut short, not refused.
  ps->Emit(40);
  EXPECT_EQ(ps->ParticleCount(), 50);
  ps->Object().SetActive(false);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Emit(5);  // an emitter that is off emits nothing
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, HugeCountsAndRatesAreCapped) {
  auto* burst = Make();
  burst->maxParticles = 2000000000;
  burst->Emit(2000000000);
  // A fixed ceiling of 10000 holds whatever maxParticles asks for.
  EXPECT_EQ(burst->ParticleCount(), 10000);

  auto* stream = Make();
  // Close to the largest float. Even one frame's share is far beyond the range of an int, so the
  // count has to be limited before it is converted.
  stream->emissionRate = 3e38f;
  stream->maxParticles = 2000000000;
  stream->Play();
  engine->Step();
  engine->Step();
  EXPECT_LE(stream->ParticleCount(), 10000);
  EXPECT_GT(stream->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsTheStreamWhenShown) {
  SceneObject o = SceneObject::Create("Stream");
  o.SetActive(false);
  auto* ps = o.AddComponent<ParticleSystem>();
  // At 60 per second one particle is due each frame, hence 10 after 10 frames.
  ps->emissionRate = 60;
  EXPECT_FALSE(ps->IsPlaying());
  o.SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
  engine->RunFrames(10);
  EXPECT_EQ(ps->ParticleCount(), 10);
  auto live = platform::MotionSystem::Of(*engine).ParticleSystems();
  // An emitter that is on must also be listed in the engine's MotionSystem.
  EXPECT_NE(std::find(live.begin(), live.end(), ps), live.end());
}

TEST_F(ParticleSystemTest, DirectionsStayInTheConeAndRepeatWithTheSeed) {
  auto velocities = [](std::uint64_t seed) {
    platform::EngineOptions options;
    options.seed = seed;
    // A new engine for each call, so that the random sequence begins at the given seed and does
    // not depend on earlier draws.
    testing_support::TestEngine e(options);
    SceneObject o = SceneObject::Create("Burst");
    o.GetTransform().SetEulerAngles({0, 0, 90});  // the cone turns with the object
    auto* ps = o.AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->direction = 0;
    ps->spreadAngle = 60;
    ps->speedSpread = 0.5f;
    ps->startSpeed = 2;
    ps->Emit(200);
    std::vector<Vec3> out;
    // Read before a frame has run, so these are the velocities at launch, with no gravity in them.
    for (const auto& p : ps->Particles()) out.push_back(p.velocity);
    return out;
  };
  auto first = velocities(7);
  EXPECT_EQ(first, velocities(7));
  EXPECT_NE(first, velocities(8));
  for (const auto& v : first) {
    double angle = std::atan2(v.y, v.x) * 180 / std::numbers::pi;
    // Direction 0 turned by the object's 90 degrees points straight up. The spread of 60 is the
    // full width of the cone, 30 to each side, which gives 60 to 120 degrees.
    EXPECT_GE(angle, 60 - 1e-3);
    EXPECT_LE(angle, 120 + 1e-3);
    // A speedSpread of 0.5 takes up to half off the start speed of 2, so speeds lie between 1 and
    // 2.
    EXPECT_GE(v.Length(), 1 - 1e-5);
    EXPECT_LE(v.Length(), 2 + 1e-5);
  }
}

TEST_F(ParticleSystemTest, SceneFilesSetTheLook) {
  // Registered before the scene is loaded, so that the sprite name in the file can be resolved.
  engine->Assets().AddSprite("star", 32, 32);
  engine.WriteScene("Fx", R"({ "objects": [ { "name": "Hit", "components": [
      { "type": "ParticleSystem", "playOnAwake": false, "sprite": "star", "color": "#ffcc00",
        "sortingLayer": "Particle", "sortingOrder": 3, "startSize": 0.5 } ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Fx"));
  auto* ps = SceneObject::Find("Hit").GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->sprite.Name(), "star");
  EXPECT_EQ(ps->sortingLayer, "Particle");
  EXPECT_EQ(ps->sortingOrder, 3);
  // Called by name with an argument, the way a tween's completion reaches an operation.
  ps->CallOperation("Emit", 100);
  EXPECT_EQ(ps->ParticleCount(), 100);
  EXPECT_EQ(ps->Particles()[0].size, 0.5f);
}

}  // namespace

/*
 * Checks Tweens, which move, scale and rotate scene objects over game time. A test asks for a
 * tween, runs frames of 1/60 s and compares the transform with values worked out by hand.
 * Completions are followed through Probe components, whose calls land in a journal shared by all
 * probes. The tests also pin what ends a tween early: a later one of the same kind, Stop, or the
 * destruction of its object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/MotionSystem.h"
#include "platform/media/Tweens.h"
#include "platform/scene/Transform.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::Curve;
using platform::LoopMode;
using platform::SceneObject;
using platform::TweenCompletion;
using platform::Tweens;
using platform::Vec3;
using testing_support::Probe;

namespace {

class TweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    // The journal is static and outlives a test, so entries of an earlier one would spoil the
    // counts.
    Probe::Journal().clear();
  }
  static SceneObject Make(const std::string& name, Vec3 at = {}) {
    SceneObject o = SceneObject::Create(name);
    o.GetTransform().SetPosition(at);
    return o;
  }
  static Vec3 Pos(const SceneObject& o) { return o.GetTransform().Position(); }
  static Vec3 Scale(const SceneObject& o) { return o.GetTransform().LocalScale(); }
  static int Count(const std::string& entry) {
    return static_cast<int>(std::count(Probe::Journal().begin(), Probe::Journal().end(), entry));
  }
  testing_support::TestEngine engine;
};

TEST_F(TweensTest, PopUpPassesAboveOneAndEndsExactlyOnOne) {
  SceneObject o = Make("Star");
  o.GetTransform().SetLocalScale({0, 0, 0});
  Tweens::ScaleTo(o, {1, 1, 1}, 0.5f, Curve::Spring);
  float peak = 0;
  for (int i = 0; i < 30; ++i) {
    engine->Step();
    peak = std::max(peak, Scale(o).x);
  }
  // The spring goes past its target on the way, so the peak is collected frame by frame; the final
  // scale alone would not show it.
  EXPECT_GT(peak, 1.05f);
  EXPECT_EQ(Scale(o), Vec3(1, 1, 1));
  EXPECT_FALSE(Tweens::IsTweening(o));
}

TEST_F(TweensTest, LinearMoveRunsInGameTimeAndLandsOnTheTarget) {
  SceneObject o = Make("Hand", {0, 0, 0});
  Tweens::MoveTo(o, {10, -4, 0}, 1.0f, Curve::Linear);
  // A quarter of the second: 10 * 0.25 = 2.5 and -4 * 0.25 = -1.
  engine->RunFrames(15);
  EXPECT_NEAR(Pos(o).x, 2.5f, 1e-5);
  EXPECT_NEAR(Pos(o).y, -1.0f, 1e-5);
  engine->SetTimeScale(0);  // paused game time: no progress
  engine->RunFrames(10);
  EXPECT_NEAR(Pos(o).x, 2.5f, 1e-5);
  engine->SetTimeScale(1);
  // With the 15 frames before the pause this makes 60, a full second; the 10 paused frames must
  // not count.
  engine->RunFrames(45);
  EXPECT_EQ(Pos(o), Vec3(10, -4, 0));
}

TEST_F(TweensTest, MoveDrivesTheWorldPositionOfAChild) {
  SceneObject parent = Make("Parent", {5, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 1});
  SceneObject child = SceneObject::Create("Child", parent);
  Tweens::MoveTo(child, {9, 4, 0}, 0.5f, Curve::Linear);
  engine->RunFrames(30);
  EXPECT_NEAR(Pos(child).x, 9, 1e-5);
  EXPECT_NEAR(Pos(child).y, 4, 1e-5);
  // The target is a world position. Under a parent at x = 5 with scale 2, world x = 9 is local (9
  // - 5) / 2 = 2.
  EXPECT_NEAR(child.GetTransform().LocalPosition().x, 2, 1e-5);
}

TEST_F(TweensTest, RotateDefaultsToEaseOutExponentialAndEndsOnTheAngles) {
  SceneObject o = Make("Gear");
  Tweens::RotateTo(o, {0, 0, 90}, 1.0f);
  engine->RunFrames(6);  // t = 0.1: 1 - 2^-1 of the way
  EXPECT_NEAR(o.GetTransform().EulerAngles().z, 45.0f, 1e-3);
  engine->RunFrames(54);
  EXPECT_EQ(o.GetTransform().EulerAngles(), Vec3(0, 0, 90));
}

TEST_F(TweensTest, ATweenTakesItsStartWhenItFirstMovesOnTheNextFrame) {
  // Asking first and placing after is how "show, put at the start, then move" reads.
  SceneObject o = Make("Hand", {100, 100, 0});
  Tweens::MoveTo(o, {10, 0, 0}, 1.0f, Curve::Linear);
  o.GetTransform().SetPosition({0, 0, 0});
  // Halfway from (0, 0) to (10, 0). Had the start been taken when the tween was asked for, x would
  // be 55 and y 50.
  engine->RunFrames(30);
  EXPECT_NEAR(Pos(o).x, 5, 1e-5);
  EXPECT_NEAR(Pos(o).y, 0, 1e-5);
}

// Starts a tween from inside a frame, then notes where its object stood each frame.
class Starter : public platform::Component {
 public:
  void Update() override {
    // Asked for once only: a new request in each frame would replace the running tween and begin
    // it again.
    if (!started) Tweens::MoveTo(Object(), {6, 0, 0}, 0.1f, Curve::Linear);
    started = true;
  }
  bool started = false;
};

TEST_F(TweensTest, ATweenMadeDuringAFrameFirstMovesOnALaterFrame) {
  SceneObject o = Make("Mover");
  o.AddComponent<Starter>();
  engine->Step();  // Start runs; Update asks for the tween
  EXPECT_EQ(Pos(o).x, 0);
  engine->Step();
  EXPECT_NEAR(Pos(o).x, 1, 1e-5);  // one sixth of 0.1 s
}

// Frames are counted from the start of the tween, not from the point before; the loops below run
// just the difference.
struct LoopPoint {
  int frames;
  float expected;
};

TEST_F(TweensTest, RestartLoopBeginsEveryCycleFromTheStart) {
  SceneObject o = Make("Hand");
  Tweens::MoveTo(o, {10, 0, 0}, 1.0f, Curve::Linear, LoopMode::Restart, TweenCompletion::Call(o, "Ping"));
  // Added after the completion was set up, so the probe would be found only when a call is made.
  o.AddComponent<Probe>()->label = "hand";
  // One cycle is 60 frames: 75 is a quarter into the second cycle, so 2.5, and 225 is three
  // quarters into the fourth, so 7.5.
  const LoopPoint points[] = {{30, 5}, {75, 2.5f}, {150, 5}, {225, 7.5f}};
  int done = 0;
  for (const auto& p : points) {
    engine->RunFrames(p.frames - done);
    done = p.frames;
    EXPECT_NEAR(Pos(o).x, p.expected, 1e-4) << "after " << p.frames << " frames";
  }
  EXPECT_TRUE(Tweens::IsTweening(o));
  EXPECT_EQ(Count("hand:Ping"), 0);  // a loop never completes
}

TEST_F(TweensTest, BackAndForthLoopReturnsOverTheSameTime) {
  SceneObject o = Make("Pulse");
  Tweens::ScaleTo(o, {2, 2, 2}, 0.5f, Curve::Linear, LoopMode::PingPong);
  // The 0.5 s is one way, 30 frames up and 30 back. Frame 45 is halfway back at 1.5, and 600 is
  // ten full rounds, back at 1.
  const LoopPoint points[] = {{15, 1.5f}, {30, 2}, {45, 1.5f}, {60, 1}, {75, 1.5f}, {90, 2}, {600, 1}};
  int done = 0;
  for (const auto& p : points) {
    engine->RunFrames(p.frames - done);
    done = p.frames;
    EXPECT_NEAR(Scale(o).x, p.expected, 1e-4) << "after " << p.frames << " frames";
  }
}

TEST_F(TweensTest, ALaterTweenOfTheSameKindReplacesTheRunningOne) {
  std::vector<SceneObject> chars;
  for (int i = 0; i < 4; ++i) chars.push_back(Make("Char" + std::to_string(i)));
  for (auto& c : chars) Tweens::ScaleTo(c, {0.75f, 0.75f, 0.75f}, 0.3f, Curve::Linear);
  // Asked for before a frame has run. If both tweens of character 2 stayed alive, the two targets
  // would compete for the same scale.
  Tweens::ScaleTo(chars[2], {0.85f, 0.85f, 0.85f}, 0.3f, Curve::Linear);
  engine->RunFrames(60);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Scale(chars[i]).x, i == 2 ? 0.85f : 0.75f) << "character " << i;
}

TEST_F(TweensTest, AReplacementStartsFromWhereTheObjectStandsAndDropsTheOldCompletion) {
  SceneObject o = Make("Bar");
  auto* probe = o.AddComponent<Probe>();
  probe->label = "bar";
  Tweens::MoveTo(o, {10, 0, 0}, 1.0f, Curve::Linear, LoopMode::Once, TweenCompletion::Call(o, "Add", 1));
  Tweens::ScaleTo(o, {3, 3, 3}, 1.0f, Curve::Linear);  // another kind runs on
  engine->RunFrames(30);
  // The object stands at x = 5 here, so 15 of the new tween's 30 frames bring it to 2.5.
  Tweens::MoveTo(o, {0, 0, 0}, 0.5f, Curve::Linear, LoopMode::Once, TweenCompletion::Call(o, "Add", 2));
  engine->RunFrames(15);
  EXPECT_NEAR(Pos(o).x, 2.5f, 1e-4);
  engine->RunFrames(60);
  EXPECT_EQ(Pos(o).x, 0);
  EXPECT_EQ(Scale(o).x, 3);
  // Add sums its arguments: 3 would mean that the replaced tween had still made its call.
  EXPECT_EQ(probe->count, 2);
  EXPECT_EQ(Count("bar:Add 2"), 1);
}

TEST_F(TweensTest, CompletionIsCalledOnceWithItsArgumentOnTheTarget) {
  SceneObject pillow = Make("Pillow");
  SceneObject controller = Make("Controller");
  auto* first = controller.AddComponent<Probe>();
  first->label = "c1";
  auto* second = controller.AddComponent<Probe>();  // every component that has the operation
  second->label = "c2";
  Tweens::MoveTo(pillow, {1, 0, 0}, 0.5f, Curve::Linear, LoopMode::Once, TweenCompletion::Call(controller, "Add", 3));
  // The tween lasts 30 frames, so the call must come in the frame that reaches the target and not
  // one earlier.
  engine->RunFrames(29);
  EXPECT_EQ(Count("c1:Add 3"), 0);
  engine->RunFrames(1);
  EXPECT_EQ(Count("c1:Add 3"), 1);
  EXPECT_EQ(Count("c2:Add 3"), 1);
  engine->RunFrames(60);
  EXPECT_EQ(Count("c1:Add 3"), 1);
  EXPECT_EQ(first->count, 3);
}

TEST_F(TweensTest, CompletionWithoutTargetCallsTheTweenedObject) {
  SceneObject o = Make("Self");
  o.AddComponent<Probe>()->label = "self";
  // The empty first member stands for no target, and the call then goes to the object being
  // tweened.
  Tweens::ScaleTo(o, {2, 2, 2}, 0.1f, Curve::Linear, LoopMode::Once, TweenCompletion{{}, "Ping", {}});
  engine->RunFrames(6);
  EXPECT_EQ(Count("self:Ping"), 1);
}

TEST_F(TweensTest, AnUnknownCompletionNameIsIgnored) {
  SceneObject o = Make("O");
  o.AddComponent<Probe>()->label = "o";
  Tweens::MoveTo(o, {1, 0, 0}, 0.1f, Curve::Linear, LoopMode::Once, TweenCompletion::Call(o, "NoSuchThing", 4));
  // Nothing may be logged when no component has an operation of that name, and the tween itself
  // still ends on its target.
  auto mark = platform::Log::Mark();
  engine->RunFrames(10);
  EXPECT_EQ(Pos(o).x, 1);
  EXPECT_FALSE(Tweens::IsTweening(o));
  EXPECT_TRUE(platform::Log::LinesSince(mark).empty());
}

TEST_F(TweensTest, StoppingAllTweensFreezesTheObjectAndALaterTweenStartsAfresh) {
  SceneObject hand = Make("Hand");
  SceneObject start = Make("Start", {0, 0, 0});
  SceneObject end = Make("End", {8, 0, 0});
  auto* probe = hand.AddComponent<Probe>();
  auto handle = Tweens::MoveTo(hand, Pos(end), 1.0f, Curve::Linear, LoopMode::Restart);
  Tweens::ScaleTo(hand, {2, 2, 2}, 1.0f, Curve::Linear, LoopMode::Once, TweenCompletion::Call(hand, "Add", 1));
  // Half of both tweens. The scale would have completed at frame 60, within the 90 frames run
  // after Stop, so a count of 0 shows that its call was dropped.
  engine->RunFrames(30);
  EXPECT_TRUE(handle.IsRunning());
  Tweens::Stop(hand);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(Tweens::IsTweening(hand));
  Vec3 frozen = Pos(hand);
  engine->RunFrames(90);
  EXPECT_EQ(Pos(hand), frozen);
  EXPECT_EQ(probe->count, 0);  // stopped tweens make no completion call

  hand.GetTransform().SetPosition(Pos(start));
  Tweens::MoveTo(hand, Pos(end), 1.0f, Curve::Linear, LoopMode::Restart);
  // A quarter of the way from 0 to 8 is 2; progress of the stopped tween is not carried over.
  engine->RunFrames(15);
  EXPECT_NEAR(Pos(hand).x, 2, 1e-4);
}

TEST_F(TweensTest, TweensEndWithTheirObject) {
  SceneObject pillow = Make("Pillow");
  SceneObject controller = Make("Controller");
  auto* probe = controller.AddComponent<Probe>();
  Tweens::MoveTo(pillow, {5, 0, 0}, 0.5f, Curve::Linear, LoopMode::Once, TweenCompletion::Call(controller, "Add", 1));
  // Without the destruction this loop would run for ever, so the final count of 0 shows that
  // looping tweens are removed as well.
  Tweens::ScaleTo(pillow, {2, 2, 2}, 0.5f, Curve::Linear, LoopMode::PingPong);
  engine->RunFrames(10);
  SceneObject::Destroy(pillow);
  engine->RunFrames(60);
  EXPECT_EQ(probe->count, 0);
  EXPECT_EQ(platform::MotionSystem::Of(*engine).Tweens().Running(), 0u);
}

TEST_F(TweensTest, ACompletionWhoseTargetIsGoneCallsNothing) {
  SceneObject o = Make("O");
  SceneObject target = Make("Target");
  target.AddComponent<Probe>()->label = "t";
  Tweens::MoveTo(o, {1, 0, 0}, 0.5f, Curve::Linear, LoopMode::Once, TweenCompletion::Call(target, "Ping"));
  // Destroyed while the tween runs. The tween does not depend on its completion target and still
  // arrives at 1.
  SceneObject::Destroy(target);
  engine->RunFrames(40);
  EXPECT_EQ(Pos(o).x, 1);
  EXPECT_EQ(Count("t:Ping"), 0);
}

TEST_F(TweensTest, AnAbsentObjectIsAClearError) {
  SceneObject gone = Make("Gone");
  SceneObject::Destroy(gone);
  // One frame is run after Destroy before the stale handle is used.
  engine->Step();
  // Starting a tween on a missing object throws, while asking about it or stopping it does not.
  EXPECT_THROW(Tweens::MoveTo(gone, {1, 0, 0}, 1.0f), platform::MissingObjectError);
  EXPECT_FALSE(Tweens::IsTweening(gone));
  Tweens::Stop(gone);  // nothing to stop: no error
}

TEST_F(TweensTest, ACompletionMayStartTheNextTween) {
  // Chained moves, as a completion that sends an object on again does.
  class Chain : public platform::Component {
   public:
    static void Reflect(platform::TypeBuilder<Chain>& t) { t.Op("Again", &Chain::Again); }
    void Again() {
      ++legs;
      // The call after the first move has legs at 1 and sends the object to 20, the next sends it
      // to 30, and the third starts nothing.
      if (legs < 3)
        Tweens::MoveTo(Object(), Vec3(10.0f * (legs + 1), 0, 0), 0.5f, Curve::Linear, LoopMode::Once,
                       TweenCompletion{{}, "Again", {}});
    }
    int legs = 0;
  };
  // Completions find operations by name, so the type and its "Again" must be registered before the
  // first tween ends.
  platform::TypeRegistry::Global().Register<Chain>("Chain");
  SceneObject o = Make("Runner");
  auto* chain = o.AddComponent<Chain>();
  Tweens::MoveTo(o, {10, 0, 0}, 0.5f, Curve::Linear, LoopMode::Once, TweenCompletion{{}, "Again", {}});
  // Three moves of 30 frames take 90, with one frame to spare.
  engine->RunFrames(91);
  EXPECT_EQ(chain->legs, 3);
  EXPECT_EQ(Pos(o).x, 30);
}

}  // namespace

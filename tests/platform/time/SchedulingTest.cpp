/*
 * Checks delayed calls, repeating calls and coroutines by advancing the engine a known amount and
 * looking at what was recorded. Scheduling only registers the work, and it runs when the engine is
 * stepped, at 60 frames a second of game time. Pings are counted in the journal shared by all
 * probes, where the label tells them apart, as in "p:Ping"; sequences write to a vector owned by
 * the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/time/Time.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::SceneObject;
using platform::Sequence;
using testing_support::Probe;

namespace {

// The engine is a member, so it exists before SetUp creates objects and is new for each test. The
// probe belongs to its scene object, and the pointer must not be used once that object is
// destroyed.
class SchedulingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    Probe::Journal().clear();
    probe = SceneObject::Create("P").AddComponent<Probe>();
    probe->label = "p";
    // The first clear removes entries of earlier tests, and this one removes anything recorded
    // while the probe was being created.
    Probe::Journal().clear();
  }
  int Count(const std::string& entry) {
    return static_cast<int>(std::count(Probe::Journal().begin(), Probe::Journal().end(), entry));
  }
  testing_support::TestEngine engine;
  Probe* probe = nullptr;
};

TEST_F(SchedulingTest, DelayedCallRunsOnceWhenItsGameTimeHasCome) {
  probe->Invoke("Ping", 0.3f);
  engine->RunFrames(17);  // 0.283 s
  EXPECT_EQ(Count("p:Ping"), 0);
  engine->RunFrames(1);  // 0.3 s
  EXPECT_EQ(Count("p:Ping"), 1);
  engine->RunFrames(60);
  EXPECT_EQ(Count("p:Ping"), 1);
}

TEST_F(SchedulingTest, ACallMadeDuringAFrameFirstRunsOnALaterFrame) {
  probe->Invoke("Ping", 0);
  EXPECT_EQ(Count("p:Ping"), 0);
  engine->Step();
  EXPECT_EQ(Count("p:Ping"), 1);
}

TEST_F(SchedulingTest, RepeatedCallUsesFirstDelayThenInterval) {
  probe->InvokeRepeating("Ping", 0.5f, 0.25f);
  engine->RunSeconds(0.49);
  EXPECT_EQ(Count("p:Ping"), 0);
  // The clock now stands near 1.49 s, just short of the fifth call due at 1.5.
  engine->RunSeconds(1.0);  // at 0.5, 0.75, 1.0, 1.25
  EXPECT_EQ(Count("p:Ping"), 4);
  EXPECT_TRUE(probe->IsInvoking("Ping"));
  probe->CancelInvoke("Ping");
  engine->RunSeconds(1.0);
  EXPECT_EQ(Count("p:Ping"), 4);
  EXPECT_FALSE(probe->IsInvoking("Ping"));
}

TEST_F(SchedulingTest, CancelAllAndDestroyedOwnerEndTheCalls) {
  probe->Invoke("Ping", 0.1f);
  probe->InvokeRepeating("Ping", 0.1f, 0.1f);
  // Without a name this cancels both the single and the repeating call.
  probe->CancelInvoke();
  auto* other = SceneObject::Create("Q").AddComponent<Probe>();
  other->label = "q";
  other->InvokeRepeating("Ping", 0.1f, 0.1f);
  // The owner goes before any frame has run, so not even the first call due at 0.1 s may happen.
  SceneObject::Destroy(other->Object());
  engine->RunSeconds(1);
  EXPECT_EQ(Count("p:Ping"), 0);
  EXPECT_EQ(Count("q:Ping"), 0);
}

TEST_F(SchedulingTest, UnknownNamesAreIgnoredAndArgumentsConvert) {
  EXPECT_FALSE(probe->CallOperation("NoSuchThing"));
  probe->Invoke("NoSuchThing", 0);
  engine->Step();
  EXPECT_TRUE(probe->CallOperation("Add", 3));
  EXPECT_TRUE(probe->CallOperation("Add", 2.9f));  // floats truncate for int operations
  EXPECT_TRUE(probe->CallOperation("Add"));        // a missing argument is 0
  // 3, then 2.9 cut to 2, then 0 for the missing argument make 5.
  EXPECT_EQ(probe->count, 5);
  // The result is true although the argument could not be used: false is what the unknown name
  // above gives, while a bad argument shows only in the log.
  EXPECT_TRUE(probe->CallOperation("Add", std::string("x")));  // unrelated type: skipped
  EXPECT_EQ(probe->count, 5);
  EXPECT_TRUE(platform::Log::Contains("Cannot call Probe.Add with \"x\""));
}

// The coroutine keeps references, not copies, so out and gate must outlive it. Each entry marks
// that the wait before it has ended.
Sequence Steps(std::vector<std::string>& out, bool& gate) {
  out.push_back("begin");
  co_await platform::WaitSeconds{0.5f};
  out.push_back("half a second");
  co_await platform::NextFrame{};
  out.push_back("next frame");
  co_await platform::WaitUntil{[&gate] { return gate; }};
  out.push_back("gate open");
}

TEST_F(SchedulingTest, SequenceWaitsGameTimeFramesAndConditions) {
  std::vector<std::string> out;
  bool gate = false;
  probe->StartCoroutine(Steps(out, gate));
  EXPECT_TRUE(out.empty());  // starts on the next frame
  engine->Step();
  EXPECT_EQ(out, std::vector<std::string>{"begin"});
  engine->RunSeconds(0.49);
  EXPECT_EQ(out.size(), 1u);
  // This short run crosses the half second but ends before the following wait does, so the last
  // entry is still the one just after the delay.
  engine->RunSeconds(0.02);
  EXPECT_EQ(out.back(), "half a second");
  engine->Step();
  EXPECT_EQ(out.back(), "next frame");
  // Ten frames with the gate closed must add nothing to the three entries.
  engine->RunFrames(10);
  EXPECT_EQ(out.size(), 3u);
  gate = true;
  engine->Step();
  EXPECT_EQ(out.back(), "gate open");
  EXPECT_EQ(engine->Sequences().Running(), 0u);
}

Sequence Inner(std::vector<std::string>& out) {
  out.push_back("inner start");
  co_await platform::WaitSeconds{0.1f};
  out.push_back("inner end");
}

Sequence Outer(std::vector<std::string>& out) {
  out.push_back("outer start");
  // Awaiting another sequence suspends this one until the inner one has finished, including its
  // own 0.1 s wait.
  co_await Inner(out);
  out.push_back("outer end");
}

TEST_F(SchedulingTest, NestedSequenceRunsToItsEndFirst) {
  std::vector<std::string> out;
  probe->StartCoroutine(Outer(out));
  engine->RunSeconds(0.5);
  // The extra parentheses stop the macro from splitting the braced list at its commas.
  EXPECT_EQ(out, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(SchedulingTest, SequenceEndsWithItsOwnerAndWhenTheObjectIsDeactivated) {
  std::vector<std::string> out;
  bool gate = false;
  probe->StartCoroutine(Steps(out, gate));
  engine->Step();
  SceneObject::Destroy(probe->Object());
  // The gate is closed, but a surviving sequence would still add "half a second" within this
  // second, so a lone "begin" proves it ended.
  engine->RunSeconds(1);
  EXPECT_EQ(out, std::vector<std::string>{"begin"});

  auto* other = SceneObject::Create("R").AddComponent<Probe>();
  std::vector<std::string> out2;
  other->StartCoroutine(Steps(out2, gate));
  engine->Step();
  other->Object().SetActive(false);
  engine->RunSeconds(1);
  EXPECT_EQ(out2, std::vector<std::string>{"begin"});
}

TEST_F(SchedulingTest, GameTimeStandsStillWithTimeScaleZeroWhileRealTimeGoesOn) {
  probe->Invoke("Ping", 0.1f);
  platform::Time::SetTimeScale(0);
  double real = platform::Time::RealtimeSinceStartup();
  // Frames still run for a full second, ten times the delay, yet each adds no game time.
  engine->RunSeconds(1);
  EXPECT_EQ(Count("p:Ping"), 0);
  EXPECT_NEAR(platform::Time::RealtimeSinceStartup() - real, 1.0, 1e-6);
  platform::Time::SetTimeScale(1);
  // The call was held and not dropped; it needs its 0.1 s of game time once the scale is back.
  engine->RunSeconds(0.2);
  EXPECT_EQ(Count("p:Ping"), 1);
}

}  // namespace

/*
 * Lets the random player loose on a scene with two large buttons and checks its own counts against
 * what the scene saw. Play builds a new engine, renderer and player for each run, so two runs with
 * one seed start from the same state and can be compared. The Log object's counter carries the
 * clicks from the scene back to the test.
 */
#include "platform/automation/Monkey.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::Monkey;
using platform::SceneObject;
using testing_support::Probe;

namespace {

// Two big buttons that count their clicks, one of them asking the game to quit.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "id": "log", "name": "Log", "components": [ {"type": "Probe"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Count", "position": [-300, 0], "components": [ {"type": "RectTransform", "size": [500, 600]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1} ]} ] },
    { "name": "Quit", "position": [300, 0], "components": [ {"type": "RectTransform", "size": [500, 600]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1000} ]} ] }
  ] } ] })";

struct Played {
  Monkey::Counts counts;
  int clicks = 0;
};

Played Play(std::uint64_t seed, long long events) {
  testing_support::TestEngine engine;
  testing_support::RegisterProbe();
  engine.WriteScene("S", kScene);
  EXPECT_TRUE(engine->Scenes().LoadNow("S"));
  std::string error;
  auto renderer = platform::Renderer::Create(*engine, {}, &error);
  EXPECT_TRUE(renderer) << error;
  Monkey monkey(*engine, renderer.get(), seed);
  int asked = 0;
  monkey.SetDialogCloser([&] {
    auto* log = SceneObject::Find("Log").GetComponent<Probe>();
    // Count adds 1 and Quit adds 1000, so one number tells both apart as long as plain clicks stay
    // below 1000. With 37 plain clicks and one on Quit it reads 1037; the closer takes off 1000
    // and leaves 37.
    if (log->count < 1000) return false;
    log->count -= 1000;  // as a quit dialog's "yes": the run plays past it
    engine->RequestQuit();
    ++asked;
    return true;
  });
  // The tally lives in the Log object of scene S, which a scene switch in mid-run would replace.
  monkey.SetSceneSwitchEvery(0);
  Played p;
  p.counts = monkey.Run(events);
  // The closer did ask the engine to quit, so a clear flag here means that the player withdrew the
  // request. It must have counted as many refusals as the closer made requests.
  EXPECT_FALSE(engine->QuitRequested());
  EXPECT_EQ(p.counts.quitsRefused, asked);
  p.clicks = SceneObject::Find("Log").GetComponent<Probe>()->count;
  return p;
}

TEST(MonkeyTest, PlaysEveryKindOfEventAndRepeatsWithItsSeed) {
  Played a = Play(7, 400);
  const auto& c = a.counts;
  EXPECT_EQ(c.events, 400);
  // Each event falls into exactly one of the four kinds, so their counts add up to the total.
  EXPECT_EQ(c.taps + c.drags + c.backs + c.waits, 400);
  EXPECT_GT(c.taps, 0);
  EXPECT_GT(c.drags, 0);
  EXPECT_GT(c.backs, 0);
  EXPECT_GT(c.frames, 400);
  EXPECT_GT(a.clicks, 0);         // taps reach the buttons
  EXPECT_GT(c.dialogsClosed, 0);  // and the quit one did not end the run

  Played b = Play(7, 400);
  EXPECT_EQ(b.clicks, a.clicks);
  EXPECT_EQ(b.counts.frames, a.counts.frames);
  EXPECT_EQ(b.counts.dialogsClosed, a.counts.dialogsClosed);
}

}  // namespace

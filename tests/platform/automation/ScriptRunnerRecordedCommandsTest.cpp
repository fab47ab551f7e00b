/*
 * Feeds short command scripts to the runner and checks when recorded input reaches the scene. A
 * probe counts the clicks on one button, and FramesRun tells how far the script has come. The
 * fixture keeps one runner per test, so frame numbers, the loaded scene and pending input carry
 * over from one script text to the next. Refused lines, the frame limit and the line observer are
 * covered at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/ScriptRunner.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

// The commands a recorded session is written in: seed, at, pointer, key down/up; and the
// frame limit that cuts a script short.
namespace {

// A button of 160 x 160 layout units whose centre is at window pixels 240,360.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "id": "log", "name": "Log", "components": [ {"type": "Probe"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Go", "position": [-400, 0], "components": [ {"type": "RectTransform", "size": [160, 160]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1} ]} ] }
  ] } ] })";

class ScriptRunnerRecordedCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    engine.WriteScene("S", kScene);
    std::string error;
    renderer = platform::Renderer::Create(*engine, {}, &error);
    ASSERT_TRUE(renderer) << error;
    runner = std::make_unique<platform::ScriptRunner>(*engine, renderer.get());
  }
  // Runs a text that must fail and returns the message, so that a caller can compare it word for
  // word.
  std::string Fails(const std::string& text) {
    std::string f;
    EXPECT_EQ(runner->RunText(text, "t.txt", &f), 1) << text;
    return f;
  }
  void Runs(const std::string& text) {
    std::string f;
    EXPECT_EQ(runner->RunText(text, "t.txt", &f), 0) << f;
  }
  // Members are destroyed in reverse order, so the runner goes before the renderer and the engine
  // it was built on.
  testing_support::TestEngine engine;
  std::unique_ptr<platform::Renderer> renderer;
  std::unique_ptr<platform::ScriptRunner> runner;
};

TEST_F(ScriptRunnerRecordedCommandsTest, EventsListedAfterAtComeInThatFrame) {
  // "at 5" runs the frames before 5 and leaves the press for frame 5. "at 6" then runs frame 5,
  // which makes five frames run.
  Runs("start S\nat 5\npointer down 240,360\nat 6\npointer up 240,360");
  // Frame 6 has not run yet: its release is still waiting, so no click so far.
  EXPECT_EQ(runner->FramesRun(), 5);
  Runs("expect value Log:Probe.count == 0\nframes 1\nexpect value Log:Probe.count == 1");
  // A press and release in one frame is a click too.
  Runs("at 10\npointer down 240,360\npointer up 240,360\nat 11\nexpect value Log:Probe.count == 2");
  // "at 10" ran frames 7 to 9, and "at 11" ran frame 10 with both the press and the release in it.
  EXPECT_EQ(runner->FramesRun(), 10);
}

TEST_F(ScriptRunnerRecordedCommandsTest, TouchesKeepTheirFingerAndKeysTheirState) {
  // Another finger's release does not end the first finger's press.
  Runs(
      "start S\npointer down 240,360 touch 3\npointer up 240,360 touch 2\nframes 1\n"
      "expect value Log:Probe.count == 0\npointer up 240,360 touch 3\nframes 1\nexpect value Log:Probe.count == 1");
  auto& events = platform::EventSystem::Of(*engine);
  Runs("key down back\nframes 1");
  // The name "back" stands for key code 27. One "key down" keeps the key held over later frames
  // until its "key up" arrives.
  EXPECT_TRUE(events.KeyHeld(27));
  Runs("frames 1");
  EXPECT_TRUE(events.KeyHeld(27));
  Runs("key up back\nframes 1");
  EXPECT_FALSE(events.KeyHeld(27));
  Runs("key down 65\nframes 1");
  EXPECT_TRUE(events.KeyHeld(65));
}

TEST_F(ScriptRunnerRecordedCommandsTest, SeedRepeatsTheRandomNumbers) {
  Runs("seed 42");
  // Two draws are kept, so that the repeat is checked as a sequence and not just by its first
  // number.
  const float a = engine->Rng().Value(), a2 = engine->Rng().Value();
  Runs("seed 42");
  EXPECT_EQ(engine->Rng().Value(), a);
  EXPECT_EQ(engine->Rng().Value(), a2);
  Runs("seed 43");
  EXPECT_NE(engine->Rng().Value(), a);
}

TEST_F(ScriptRunnerRecordedCommandsTest, BadRecordedCommandsSayWhatAndWhere) {
  struct Case {
    std::string line, error;
  };
  // Lines of the wrong shape get the usage, while lines of the right shape with a bad value get a
  // message that quotes the value. ",3" has an empty X, "nan" reads as a float but is no position,
  // and 4294967296 is 2^32, a whole number too large for a 32-bit code.
  const std::vector<Case> cases = {
      {"at 0", "the frame must be a whole number from 1, not '0'"},
      {"at 2.5", "the frame must be a whole number from 1, not '2.5'"},
      {"at 5 6", "usage: at FRAME"},
      {"seed -1", "the seed must be a whole number from 0, not '-1'"},
      {"seed", "usage: seed N"},
      {"pointer down 240", "the point must be X,Y in window pixels, not '240'"},
      {"pointer down 240,y", "the point must be X,Y in window pixels, not '240,y'"},
      {"pointer down ,3", "the point must be X,Y in window pixels, not ',3'"},
      {"pointer down nan,3", "the point must be X,Y in window pixels, not 'nan,3'"},
      {"pointer sideways 1,2", "usage: pointer down|move|up X,Y [touch FINGER]"},
      {"pointer down 1,2 finger 3", "usage: pointer down|move|up X,Y [touch FINGER]"},
      {"pointer down 1,2 touch one", "the finger must be a whole number, not 'one'"},
      {"key down", "usage: key down|up back|CODE"},
      {"key up shift", "a key code must be a whole number from 0, not 'shift'"},
      {"key up 4294967296", "no key has the code 4294967296"},
  };
  for (const auto& c : cases) EXPECT_EQ(Fails(c.line), "t.txt:1: " + c.line + ": " + c.error);
  // Nothing of a refused line reached the event system.
  Runs("start S\nframes 2\nexpect value Log:Probe.count == 0");
}

TEST_F(ScriptRunnerRecordedCommandsTest, AFramePassedAlreadyIsNamed) {
  // "start S" takes one frame and "frames 4" four more, so five have run and the next is frame 6.
  EXPECT_EQ(Fails("start S\nframes 4\nat 3"), "t.txt:3: at 3: frame 3 has passed: the script is at frame 6");
  // A new text does not restart the count: frame 5, the last one run, has passed for this script
  // too.
  EXPECT_EQ(Fails("at 5"), "t.txt:1: at 5: frame 5 has passed: the script is at frame 6");
  // The next frame itself needs no step; one further needs one.
  Runs("at 6");
  EXPECT_EQ(runner->FramesRun(), 5);
  Runs("at 7");
  EXPECT_EQ(runner->FramesRun(), 6);
}

TEST_F(ScriptRunnerRecordedCommandsTest, AFrameLimitCutsTheScriptShortWithoutFailing) {
  // The start and "frames 5" use up six of the ten frames. One second needs more than the four
  // left, so the cut falls inside the wait.
  runner->SetFrameLimit(10);
  // The expectation after the cut would fail if it ran.
  Runs("start S\nframes 5\nwait 1\nexpect value Log:Probe.count == 99");
  EXPECT_TRUE(runner->CutShort());
  EXPECT_EQ(runner->FramesRun(), 10);

  // The limit counts a runner's own frames, not the engine's, so a new runner has ten again. Using
  // exactly ten is no cut: the line after them still runs.
  platform::ScriptRunner roomy(*engine, renderer.get());
  roomy.SetFrameLimit(10);
  std::string f;
  EXPECT_EQ(roomy.RunText("frames 10\nexpect value Log:Probe.count == 0", "t.txt", &f), 0) << f;
  EXPECT_FALSE(roomy.CutShort());
}

TEST_F(ScriptRunnerRecordedCommandsTest, TheLineObserverSeesCommandsThatRan) {
  std::vector<std::string> seen;
  runner->SetLineObserver([&](const std::string& line) { seen.push_back(line); });
  // The observer gets lines without comments and outer blanks. The failing expectation is not
  // reported, and "frames 1" after it is never reached.
  Fails("# a comment\n\n  start S   # the scene\nframes 2\nexpect value Log:Probe.count == 5\nframes 1");
  EXPECT_EQ(seen, (std::vector<std::string>{"start S", "frames 2"}));
}

}  // namespace

/*
 * Records a session of input to a text file and checks the exact lines, then feeds the file to a
 * script runner on a fresh engine and checks that it ends in the same state. The tests queue
 * pointer and key events by hand and step the engine, so the frame number of each recorded line is
 * known beforehand. A recording goes through Open, Begin, Command for lines a script already ran,
 * Listen for live input, and Finish. The remaining tests cover files that cannot be written,
 * stored settings, and input queued before listening began.
 */
#include "platform/automation/SessionRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/automation/ScriptRunner.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

namespace {

using Phase = platform::RawPointer::Phase;

// A button of 160 x 160 layout units whose centre is at window pixels 240,360.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "id": "log", "name": "Log", "components": [ {"type": "Probe"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Go", "position": [-400, 0], "components": [ {"type": "RectTransform", "size": [160, 160]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1} ]} ] }
  ] } ] })";

// Lets a test compare the recording without its leading lines. A text with no seed line after a
// line break comes back whole, so a failed comparison shows all of it.
std::string Body(const std::string& text) {
  // Everything from the seed line on; the lines above it only say how to replay.
  auto at = text.find("\nseed ");
  // The match starts at the line break, so one character is skipped to begin at the word seed.
  return at == std::string::npos ? text : text.substr(at + 1);
}

// Gives each test its own engine with scene S loaded, a renderer and the path of a recording. The
// file itself does not exist until a test opens it.
class SessionRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    engine.WriteScene("S", kScene);
    // The second scene holds just a camera; it is there to be switched to while recording.
    engine.WriteScene("Other", R"({ "objects": [ { "name": "Main Camera", "components": [ {"type": "Camera"} ] } ] })");
    std::string error;
    renderer = platform::Renderer::Create(*engine, {}, &error);
    ASSERT_TRUE(renderer) << error;
    ASSERT_TRUE(engine->Scenes().LoadNow("S"));
    file = (engine.Dir() / "session.txt").string();
  }
  std::string Recorded() {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Queue(Phase phase, float x, float y, bool touch = false, std::int64_t finger = 0) {
    platform::EventSystem::Of(*engine).Queue({phase, x, y, touch, finger});
  }
  testing_support::TestEngine engine;
  // Declared after the engine, so it is destroyed before the engine it was created on.
  std::unique_ptr<platform::Renderer> renderer;
  std::string file;
};

TEST_F(SessionRecorderTest, WritesEveryEventAfterItsFrameAndReplaysToTheSameState) {
  engine->RunFrames(3);  // frames before the recording do not count
  {
    // The inner scope ends the recorder before the file is read back; no Finish is called here.
    platform::SessionRecorder recorder(*engine, renderer.get());
    std::string error;
    ASSERT_TRUE(recorder.Open(file, &error)) << error;
    recorder.Begin(7);
    // Command writes the line but runs nothing, so the test steps the three frames itself.
    recorder.Command("wait 0.05");
    engine->RunFrames(3);
    recorder.Listen();
    Queue(Phase::Move, 10, 10);  // nothing pressed: no line
    engine->Step();
    // The canvas centre is at 640,360 and the button sits 400 to the left, hence 240,360. Five
    // steps have run since Begin when this one ends, and counting started at 1, so the line goes
    // under "at 6".
    Queue(Phase::Down, 240, 360);
    engine->Step();
    // Still a click: the release is about 10 pixels from the centre of a button that reaches 80
    // pixels each way. The fractions check that coordinates are not rounded in the file.
    Queue(Phase::Move, 250.25f, 361.5f);
    Queue(Phase::Up, 250.25f, 361.5f);
    engine->Step();
    // Key 27 is written by name, as "back".
    platform::EventSystem::Of(*engine).QueueKey(27, true);
    engine->Step();
    platform::EventSystem::Of(*engine).QueueKey(27, false);
    // Press and release fall in one frame and carry a finger number. Both must be kept, in this
    // order, for the replay to count a second click.
    Queue(Phase::Down, 230, 350, true, 9);
    Queue(Phase::Up, 230, 350, true, 9);
    engine->Step();
    // The change shows up in the next frame, 10, and is recorded as a remark, not as a command.
    engine->Scenes().Load("Other", platform::LoadSceneMode::Single);
    engine->RunFrames(2);
    // Begin counts as frame 1 and ten steps follow: 3 + 5 + 2.
    EXPECT_EQ(recorder.Frame(), 11);
  }  // the end is written when the recorder goes

  EXPECT_EQ(Body(Recorded()),
            "seed 7\n"
            "start S\n"
            "# frame 1: scene S\n"
            "wait 0.05\n"
            "at 6\n"
            "pointer down 240,360  # over Canvas/Go\n"
            "at 7\n"
            "pointer move 250.25,361.5\n"
            "pointer up 250.25,361.5\n"
            "at 8\n"
            "key down back\n"
            "at 9\n"
            "key up back\n"
            "pointer down 230,350 touch 9  # over Canvas/Go\n"
            "pointer up 230,350 touch 9\n"
            "# frame 10: scene Other\n"
            "# the session ended after frame 11\n"
            "at 12\n");

  // The events, replayed by the script runner on a fresh engine: the same two clicks.
  testing_support::TestEngine fresh;
  testing_support::RegisterProbe();
  fresh.WriteScene("S", kScene);
  fresh.WriteScene("Other", R"({ "objects": [ { "name": "Main Camera", "components": [ {"type": "Camera"} ] } ] })");
  std::string error;
  auto freshRenderer = platform::Renderer::Create(*fresh, {}, &error);
  ASSERT_TRUE(freshRenderer) << error;
  platform::ScriptRunner runner(*fresh, freshRenderer.get());
  std::string replay = Recorded();
  // The check goes in before the remark for frame 10. The extra frame lets the engine take in the
  // last press and release, which have only been queued by then. It does not lengthen the run,
  // because "at 12" names a frame number and not a number of frames to add.
  replay.insert(replay.find("# frame 10"), "frames 1\nexpect value Log:Probe.count == 2\n");
  std::string failure;
  EXPECT_EQ(runner.RunText(replay, "session.txt", &failure), 0) << failure;
  // Reaching "at 12" means 11 frames have run, the same as the recorder counted.
  EXPECT_EQ(runner.FramesRun(), 11);
}

TEST_F(SessionRecorderTest, ThePictureOfAScriptedStartIsNotTakenAgain) {
  platform::SessionRecorder recorder(*engine, renderer.get());
  ASSERT_TRUE(recorder.Open(file, nullptr));
  recorder.Begin(1);
  // Written behind a # so that a replay does not take the picture again. No frame is stepped in
  // this test, so the session ends after frame 1 and the closing line is "at 2".
  recorder.Command("screenshot start.png");
  recorder.Comment("the scripted start stopped here");
  recorder.Finish();
  recorder.Finish();  // once
  EXPECT_EQ(Body(Recorded()),
            "seed 1\nstart S\n# frame 1: scene S\n# (taken while recording) screenshot start.png\n"
            "# the scripted start stopped here\n# the session ended after frame 1\nat 2\n");
}

TEST_F(SessionRecorderTest, AFileThatCannotBeWrittenSaysWhy) {
  platform::SessionRecorder recorder(*engine, renderer.get());
  std::string error;
  // The missing parent folder makes Open fail, and the system's reason must reach the caller's
  // error text.
  EXPECT_FALSE(recorder.Open((engine.Dir() / "no-such-folder" / "s.txt").string(), &error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST_F(SessionRecorderTest, AWriteThatFailsIsReportedNotSwallowed) {
  platform::SessionRecorder recorder(*engine, renderer.get());
  ASSERT_TRUE(recorder.Open("/dev/full", nullptr));  // opens, but every write fails
  // Failed() is already true after Begin, so the lines have to reach the device by then and not
  // wait in a buffer.
  recorder.Begin(1);
  EXPECT_TRUE(recorder.Failed());
  std::size_t lines = 0;
  for (const auto& l : platform::Log::LinesSince(0))
    if (l.find("the recording could not be written") != std::string::npos) ++lines;
  // Begin writes several lines, yet the failure is logged once.
  EXPECT_EQ(lines, 1u);
}

TEST_F(SessionRecorderTest, TheStoredSettingsComeFirstAndSetTheSameValuesAgain) {
  auto& store = engine->Settings();
  store.SetInt("level", 3);
  store.SetFloat("volume", 0.35f);
  // The # inside the quotes must survive the replay and not be read as the start of a remark.
  store.SetString("name", "Mia # 2");
  store.SetString("empty", "");
  // A value with a quote has no written form, so just its name is left as a remark and the replay
  // leaves the key unset.
  store.SetString("quoted", "say \"hi\"");
  platform::SessionRecorder recorder(*engine, renderer.get());
  ASSERT_TRUE(recorder.Open(file, nullptr));
  recorder.Begin(5);
  recorder.Finish();
  const std::string text = Recorded();
  // Searched in the full text, since the settings stand above the seed line where Body would cut
  // them off. They are listed by name, not in the order they were set.
  EXPECT_NE(text.find("# The stored settings the session began with:\n"
                      "set setting \"empty\" string \"\"\n"
                      "set setting \"level\" int 3\n"
                      "set setting \"name\" string \"Mia # 2\"\n"
                      "# (a text with a quote or a line break cannot be written) quoted\n"
                      "set setting \"volume\" float 0.35\n"
                      "seed 5\n"),
            std::string::npos)
      << text;

  testing_support::TestEngine fresh;
  fresh.WriteScene("S", kScene);
  std::string error;
  auto freshRenderer = platform::Renderer::Create(*fresh, {}, &error);
  platform::ScriptRunner runner(*fresh, freshRenderer.get());
  std::string failure;
  ASSERT_EQ(runner.RunText(text, "session.txt", &failure), 0) << failure;
  EXPECT_EQ(fresh->Settings().GetInt("level", 0), 3);
  // Compared exactly: 0.35 in the file must read back as the very same float.
  EXPECT_EQ(fresh->Settings().GetFloat("volume", 0), 0.35f);
  EXPECT_EQ(fresh->Settings().GetString("name", "?"), "Mia # 2");
  EXPECT_EQ(fresh->Settings().GetString("empty", "?"), "");
  EXPECT_FALSE(fresh->Settings().HasKey("quoted"));
}

TEST_F(SessionRecorderTest, WhatAScriptedStartQueuedIsNotWrittenTwice) {
  platform::SessionRecorder recorder(*engine, renderer.get());
  ASSERT_TRUE(recorder.Open(file, nullptr));
  recorder.Begin(1);
  // The script's own command stands for this press; it is taken in after listening began.
  Queue(Phase::Down, 240, 360);
  // The press was queued before Listen, so this command is its one line in the file, although the
  // engine takes the press in during the step below.
  recorder.Command("pointer down 240,360");
  recorder.Listen();
  Queue(Phase::Up, 240, 360);
  engine->Step();
  // Shows that the release really reached the engine and was not merely written down.
  EXPECT_TRUE(platform::EventSystem::Of(*engine).WentUp());
  recorder.Finish();
  EXPECT_EQ(Body(Recorded()),
            "seed 1\nstart S\n# frame 1: scene S\npointer down 240,360\nat 2\npointer up 240,360\n"
            "# the session ended after frame 2\nat 3\n");
}

}  // namespace

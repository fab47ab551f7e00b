/*
 * Runs scripts through the automation runner against a small real scene and compares return codes,
 * failure messages and the resulting state. One long script covers the commands working together;
 * later tests take seeds, the clock, the log, waiting and screenshots one at a time. Tables of
 * failing lines pin the exact wording of the messages. A last fixture keeps its settings in a real
 * directory, to tell a value in memory from one that was stored. A runner keeps its state between
 * texts, which several tests depend on.
 */
#include "platform/automation/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "tests/support/Probe.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/StoreLock.h"
#include "tests/support/TestEngine.h"

using platform::SceneObject;
using testing_support::Probe;

namespace {

// Clicks and drags are turned into numbers on the Log object's probe: Go adds 1 per click, Piece
// adds 10 per drag event and sets a label when a drag begins. Nothing in the scene moves Piece, so
// its position stays at 0 after a drag. The ids let the probe's targets list point at Piece and
// Spot, and Sleeper is there to be found inactive.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "id": "log", "name": "Log", "components": [ {"type": "Probe", "label": "log", "targets": [ {"ref": "piece"}, {"ref": "spot"} ]} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Go", "position": [-400, 0], "components": [ {"type": "RectTransform", "size": [160, 160]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1} ]} ] },
    { "id": "piece", "name": "Piece", "position": [0, 0], "components": [ {"type": "RectTransform", "size": [120, 120]}, {"type": "Image"},
        {"type": "EventTrigger",
         "onBeginDrag": [ {"target": {"ref": "log"}, "component": "Probe", "op": "SetLabel", "arg": "dragging"} ],
         "onDrag": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 10} ] } ] },
    { "id": "spot", "name": "Spot", "position": [300, 100], "components": [ {"type": "RectTransform", "size": [80, 80]} ] },
    { "name": "Sleeper", "active": false }
  ] } ] })";

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    engine.WriteScene("S", kScene);
    // Other holds nothing but a camera; it is there so that a script can leave S and check the
    // scene name again.
    engine.WriteScene("Other", R"({ "objects": [ { "name": "Main Camera", "components": [ {"type": "Camera"} ] } ] })");
    std::string error;
    renderer = platform::Renderer::Create(*engine, {}, &error);
    ASSERT_TRUE(renderer) << error;
    runner = std::make_unique<platform::ScriptRunner>(*engine, renderer.get());
  }
  // The message is copied after each run, so a run that succeeds also replaces the text of an
  // earlier failure.
  int Run(const std::string& text, std::string* failure = nullptr) {
    std::string f;
    int rc = runner->RunText(text, "t.txt", &f);
    if (failure) *failure = f;
    return rc;
  }
  testing_support::TestEngine engine;
  std::unique_ptr<platform::Renderer> renderer;
  // Declared last and so destroyed first, because the runner was given the engine and a bare
  // pointer to the renderer.
  std::unique_ptr<platform::ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, EveryCommandWorksOnARealScene) {
  auto shot = (engine.Dir() / "shot.png").string();
  // The count can be followed line by line. Two taps on Go make 2, and a drag in 4 steps adds 4
  // times 10, giving 42. The rub adds nothing, since it moves Go over Piece and does not drag
  // Piece. The drag in 2 steps brings 62, and press with release is one more click, 63. A new line
  // that clicks or drags in between shifts the numbers after it.
  std::string script = R"(# comments and blank lines are fine

start S
expect scene S
tap Go               # a button
expect value Log:Probe.count == 1
tap Canvas/Go
expect value @Probe.count >= 2
drag Piece to Spot steps 4
expect value Log:Probe.label == "dragging"
expect value Log:Probe.count == 42
expect value Piece:Transform.position.x == 0
rub Go on Piece events 3
drag Piece by 1,0 steps 2
expect value Log:Probe.count == 62
press Go
release
expect value Log:Probe.count == 63
call Log:Probe.Add 7
call @Probe.SetLabel "named"
expect value @Probe.label == "named"
expect value @Probe.targets[1] == Spot
expect active @Probe.targets[0]
expect inactive Sleeper
set value Log:Probe.speed 2.5
expect value Log:Probe.speed > 2.4
set value Log:Probe.offset.y 3
expect value Log:Probe.offset.y == 3
set setting isLocked int 2
expect setting isLocked == 2
set setting Level string "11"
expect setting Level == "11"
call Log:Probe.Ping
wait 0.5
frames 3
key back
screenshot )" + shot + R"(
start Other
expect scene Other
)";
  std::string failure;
  EXPECT_EQ(Run(script, &failure), 0) << failure;
  // The file is looked for right after the run, so the runner must have finished its pending
  // screenshots before it returns.
  EXPECT_TRUE(std::filesystem::exists(shot));
}

// Screenshots are written while the script goes on: one that could not be written
// still fails the script, naming the file.
TEST_F(ScriptRunnerTest, AScreenshotThatCannotBeWrittenFailsTheScript) {
  std::string failure;
  EXPECT_EQ(Run("start S\nscreenshot " + (engine.Dir() / "gone" / "a.png").string() + "\n", &failure), 1);
  EXPECT_NE(failure.find("t.txt:2: screenshot"), std::string::npos) << failure;
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device here";
  // /dev/full can be opened but refuses each write for lack of space, so the error comes up only
  // while the image is being written. The script goes on with its frames in the meantime and must
  // still end as failed.
  EXPECT_EQ(Run("start S\nscreenshot /dev/full\nframes 2\n", &failure), 1);
  EXPECT_NE(failure.find("/dev/full"), std::string::npos) << failure;
  // The same runner is used again: a failed screenshot belongs to the run that asked for it and
  // must not spoil the next one.
  EXPECT_EQ(Run("frames 1\n", &failure), 0) << failure;
}

TEST_F(ScriptRunnerTest, SetSeedRestartsTheRandomNumbersWhateverWasDrawnBefore) {
  std::string failure;
  ASSERT_EQ(Run("set seed 42\n", &failure), 0) << failure;
  const int first = platform::Random::Range(0, 1000000);
  // This extra draw moves the sequence on, so the second seeding has to restart it and can't pass
  // by merely carrying on.
  platform::Random::Range(0, 10);
  ASSERT_EQ(Run("set seed 42\n", &failure), 0) << failure;
  EXPECT_EQ(platform::Random::Range(0, 1000000), first);
  // A negative number, a number with letters after it and a missing one are refused alike.
  for (const char* bad : {"set seed -1\n", "set seed 12abc\n", "set seed\n"}) EXPECT_EQ(Run(bad, &failure), 1) << bad;
}

TEST_F(ScriptRunnerTest, SetClockFixesTheLocalTimeAndRejectsMalformedOnes) {
  std::string failure;
  // Two frames run after the clock is set, and the seconds still read 5: the time stands still and
  // does not advance with the frames.
  EXPECT_EQ(Run("set clock 2026-12-24 10:03:05\nframes 2\n", &failure), 0) << failure;
  platform::LocalDateTime now = engine->Clock().Now();
  EXPECT_EQ((std::vector<int>{now.year, now.month, now.day, now.hour, now.minute, now.second}),
            (std::vector<int>{2026, 12, 24, 10, 3, 5}));
  // In turn these lack the seconds, have a month 13, have a word for the date and have an hour 25.
  // So the ranges are checked as well as the shape, and each message shows the expected form.
  for (const char* bad : {"set clock 2026-12-24 10:03", "set clock 2026-13-01 10:00:00", "set clock today 10:00:00",
                          "set clock 2026-12-24 25:00:00"}) {
    EXPECT_EQ(Run(std::string(bad) + "\n", &failure), 1) << bad;
    EXPECT_NE(failure.find("YYYY-MM-DD HH:MM:SS"), std::string::npos) << failure;
  }
}

TEST_F(ScriptRunnerTest, LogExpectationsLookSinceThePreviousOne) {
  std::string failure;
  platform::Log::Write("first thing");
  // The first expectation moves the search position past the line it found, so "nolog" looks at
  // what follows and finds nothing.
  EXPECT_EQ(Run("expect log \"first\"\nexpect nolog \"first\"\n", &failure), 0) << failure;
  // The position outlasts the script: the line was used up by the run before, so a new text on the
  // same runner does not find it again.
  EXPECT_EQ(Run("expect log \"first\"\n", &failure), 1);
  EXPECT_EQ(failure, "t.txt:1: expect log \"first\": found no line with \"first\"");
}

TEST_F(ScriptRunnerTest, WaitUntilRunsFramesTillTheValueHolds) {
  std::string failure;
  ASSERT_EQ(Run("start S\n", &failure), 0) << failure;
  auto* probe = SceneObject::Find("Log").GetComponent<Probe>();
  ASSERT_TRUE(probe);
  // Work that arrives ten frames from now: each frame's drain posts the next step.
  platform::MainThreadQueue& main = engine->MainThread();
  // The lambda captures the function by reference so that it can post itself again, which means
  // the chain has to end before this test returns. step(10) only posts; the first frame then runs
  // step(9), and the tenth runs step(0), which sets the count.
  std::function<void(int)> step = [&](int left) {
    if (left == 0) probe->count = 9;
    else main.Post([&step, left] { step(left - 1); });
  };
  step(10);
  const long long before = engine->Frame();
  // The maximum is in seconds and far above what is needed, so it can't end the wait. The frame
  // counts below are what show that the wait stopped in time.
  EXPECT_EQ(Run("wait until Log:Probe.count == 9 max 60\n", &failure), 0) << failure;
  EXPECT_EQ(probe->count, 9);
  EXPECT_GE(engine->Frame() - before, 10);
  EXPECT_LE(engine->Frame() - before, 11);  // and not a frame more than needed
}

TEST_F(ScriptRunnerTest, TwoLinesOfOneFrameAreCheckedOneAfterTheOtherInOrder) {
  std::string failure;
  platform::Log::Write("banner loaded");
  platform::Log::Write("interstitial loaded");
  platform::Log::Write("banner closed");
  // The three lines were in the log before the script began. Each expectation must therefore move
  // on just past its own match; if it jumped to the end of the log, the second one would find
  // nothing. After "closed" no line is left, so the "nolog" holds.
  EXPECT_EQ(Run("expect log \"banner loaded\"\nexpect log \"interstitial loaded\"\nexpect log \"closed\"\n"
                "expect nolog \"loaded\"\n",
                &failure),
            0)
      << failure;
  // The order counts: nothing after the close says "interstitial".
  platform::Log::Write("banner loaded");
  platform::Log::Write("interstitial loaded");
  // Finding "interstitial loaded" passes over the "banner loaded" written before it, and the
  // search never goes back, so the second line fails.
  EXPECT_EQ(Run("expect log \"interstitial loaded\"\nexpect log \"banner loaded\"\n", &failure), 1);
  EXPECT_EQ(failure, "t.txt:2: expect log \"banner loaded\": found no line with \"banner loaded\"");
}

// One script line and the complete message it must produce. The message is compared as a whole, so
// a change of wording in the runner has to be made here too.
struct Failing {
  const char* script;
  const char* message;
};

// Building on the fixture gives each row its own engine and runner, so no row sees the frames,
// settings or log position of another.
class ScriptFailures : public ScriptRunnerTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(ScriptFailures, NameTheLineTheCommandAndWhatWasFound) {
  std::string failure;
  EXPECT_EQ(Run(std::string("start S\n") + GetParam().script, &failure), 1);
  EXPECT_EQ(failure, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScriptFailures,
    ::testing::Values(
        Failing{"expect value Log:Probe.count == 5", "t.txt:2: expect value Log:Probe.count == 5: found 0"},
        Failing{"expect active Sleeper", "t.txt:2: expect active Sleeper: found 'Canvas/Sleeper' inactive"},
        Failing{"tap Nobody", "t.txt:2: tap Nobody: no object 'Nobody'"},
        Failing{"expect value Log:Nope.count == 1",
                "t.txt:2: expect value Log:Nope.count == 1: object 'Log' has no Nope"},
        Failing{"expect value Log:Probe.colour == 1",
                "t.txt:2: expect value Log:Probe.colour == 1: Probe has no field 'colour'"},
        Failing{"expect value @Probe.targets[5] == Spot",
                "t.txt:2: expect value @Probe.targets[5] == Spot: '@Probe.targets[5]': index 5 out of range (size 2)"},
        Failing{"expect scene Other", "t.txt:2: expect scene Other: found scene 'S'"},
        Failing{"expect setting Money == 87",
                "t.txt:2: expect setting Money == 87: found no stored value under 'Money'"},
        Failing{"call Log:Probe.Fly", "t.txt:2: call Log:Probe.Fly: Probe has no operation 'Fly'"},
        Failing{"jump Go", "t.txt:2: jump Go: unknown command 'jump'"},
        Failing{"start Nowhere", "t.txt:2: start Nowhere: unknown scene 'Nowhere'"},
        Failing{"wait until Log:Probe.count == 5 max 0.05",
                "t.txt:2: wait until Log:Probe.count == 5 max 0.05: still found 0"},
        // Numbers: the whole word, finite and in range, or the line fails.
        Failing{"wait 1e12", "t.txt:2: wait 1e12: wait: expected a number 0..166667, found '1e12'"},
        Failing{"wait nan", "t.txt:2: wait nan: wait: expected a number 0..166667, found 'nan'"},
        Failing{"wait -5", "t.txt:2: wait -5: wait: expected a number 0..166667, found '-5'"},
        Failing{"frames -5", "t.txt:2: frames -5: frames: expected a whole number 0..10000000, found '-5'"},
        Failing{"frames 1e9", "t.txt:2: frames 1e9: frames: expected a whole number 0..10000000, found '1e9'"},
        Failing{"frames 2x", "t.txt:2: frames 2x: frames: expected a whole number 0..10000000, found '2x'"},
        Failing{"set setting k int 12abc",
                "t.txt:2: set setting k int 12abc: int: expected a whole number -2147483648..2147483647, found "
                "'12abc'"},
        Failing{"set setting k int 3000000000",
                "t.txt:2: set setting k int 3000000000: int: expected a whole number -2147483648..2147483647, found "
                "'3000000000'"},
        Failing{"drag Piece to Spot steps 1e12",
                "t.txt:2: drag Piece to Spot steps 1e12: steps: expected a whole number 1..100000, found '1e12'"},
        Failing{"drag Piece to Spot steps 0",
                "t.txt:2: drag Piece to Spot steps 0: steps: expected a whole number 1..100000, found '0'"},
        Failing{"tap at 10,inf", "t.txt:2: tap at 10,inf: y: expected a number -1e+06..1e+06, found 'inf'"},
        Failing{"expect value Log:Probe.count == 1e400",
                "t.txt:2: expect value Log:Probe.count == 1e400: literal: expected a finite number, found '1e400'"},
        Failing{"expect value @Probe.targets[99999999999] == Spot",
                "t.txt:2: expect value @Probe.targets[99999999999] == Spot: bad index '99999999999' in "
                "'@Probe.targets[99999999999]'"}));

// A line that names a command but not enough of it gets that command's usage; one that
// names a form the command lacks is told which forms there are.
INSTANTIATE_TEST_SUITE_P(
    Usage, ScriptFailures,
    ::testing::Values(
        Failing{"start", "t.txt:2: start: usage: start SCENE"}, Failing{"wait", "t.txt:2: wait: usage: wait SECONDS"},
        Failing{"wait until Log:Probe.count ==",
                "t.txt:2: wait until Log:Probe.count ==: usage: wait until VALUE OP LITERAL [max SECONDS]"},
        Failing{"frames", "t.txt:2: frames: usage: frames N"}, Failing{"key", "t.txt:2: key: usage: key back"},
        Failing{"key left", "t.txt:2: key left: only 'key back' is known"},
        Failing{"tap", "t.txt:2: tap: usage: tap REF | tap at X,Y"},
        Failing{"tap at", "t.txt:2: tap at: usage: tap at X,Y"},
        Failing{"tap at 10", "t.txt:2: tap at 10: usage: tap at X,Y"},
        Failing{"press", "t.txt:2: press: usage: press REF"},
        Failing{"drag Piece to",
                "t.txt:2: drag Piece to: usage: drag REF to REF [steps N] | drag REF by DX,DY [steps N]"},
        Failing{"drag Piece onto Spot", "t.txt:2: drag Piece onto Spot: usage: drag REF to REF | drag REF by DX,DY"},
        Failing{"drag Piece by 5", "t.txt:2: drag Piece by 5: usage: drag REF by DX,DY"},
        Failing{"rub Go in Piece", "t.txt:2: rub Go in Piece: usage: rub REF on REF [events N] [radius R]"},
        Failing{"call Log", "t.txt:2: call Log: usage: call COMPONENT.Operation [ARG]"},
        Failing{"expect", "t.txt:2: expect: usage: expect ..."},
        Failing{"expect colour Go", "t.txt:2: expect colour Go: unknown expectation 'colour'"},
        Failing{"expect inactive", "t.txt:2: expect inactive: usage: expect active REF"},
        Failing{"expect value Log:Probe.count ==",
                "t.txt:2: expect value Log:Probe.count ==: usage: expect value VALUE OP LITERAL"},
        Failing{"expect setting Money ==", "t.txt:2: expect setting Money ==: usage: expect setting KEY OP LITERAL"},
        Failing{"expect stored Money ==", "t.txt:2: expect stored Money ==: usage: expect stored KEY OP LITERAL"},
        Failing{"expect nolog", "t.txt:2: expect nolog: usage: expect log \"TEXT\""},
        Failing{"expect scene", "t.txt:2: expect scene: usage: expect scene NAME"},
        Failing{"expect state Go", "t.txt:2: expect state Go: usage: expect state REF \"STATE\""},
        Failing{"set seed",
                "t.txt:2: set seed: usage: set setting KEY int|float|string VALUE | set value VALUE LITERAL | set "
                "clock "
                "... | set seed N"},
        Failing{"set clock 2026-12-24",
                "t.txt:2: set clock 2026-12-24: usage: set setting KEY int|float|string VALUE | set value VALUE "
                "LITERAL"},
        Failing{"set setting k int", "t.txt:2: set setting k int: usage: set setting KEY int|float|string VALUE"},
        Failing{"set setting k bool 1", "t.txt:2: set setting k bool 1: the type is int, float or string"},
        Failing{"set colour a b",
                "t.txt:2: set colour a b: usage: set setting ... | set value ... | set clock ... | set seed N"},
        Failing{"screenshot", "t.txt:2: screenshot: usage: screenshot FILE"},
        Failing{"key up", "t.txt:2: key up: usage: key down|up back|CODE"},
        Failing{"pointer", "t.txt:2: pointer: usage: pointer down|move|up X,Y [touch FINGER]"}));

// Settings in a real file, so that a write that does not reach it can be seen.
class StoredSettingsScript : public ::testing::Test {
 protected:
  // Options runs while the members are being initialised and assigns dir, which works because dir
  // is declared before engine and so exists already. Keep that order. The runner gets no renderer,
  // as these scripts only deal with settings.
  StoredSettingsScript() : engine(Options()) { runner = std::make_unique<platform::ScriptRunner>(*engine, nullptr); }
  ~StoredSettingsScript() override { std::filesystem::remove_all(dir); }
  platform::EngineOptions Options() {
    // The process number keeps test processes running side by side out of each other's files. The
    // folder is emptied first in case an earlier process with the same number left one behind.
    dir = std::filesystem::temp_directory_path() / ("sleepover-script-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    platform::EngineOptions o;
    o.dataDir = dir;
    return o;
  }
  int Run(const std::string& text) { return runner->RunText(text, "t.txt", &failure); }
  std::filesystem::path dir;
  testing_support::TestEngine engine;
  std::unique_ptr<platform::ScriptRunner> runner;
  // Holds the message of the latest run, so a test has to read it before it calls Run again.
  std::string failure;
};

TEST_F(StoredSettingsScript, ExpectStoredReadsTheFileAndALostWriteFailsItsLine) {
  // Each "expect stored" follows its "set" with no frame between, so the value must be in the file
  // when the set command returns. An int, a string and a float are tried, and 0.25 is exact in
  // binary, so the comparison needs no tolerance.
  ASSERT_EQ(Run("set setting Money int 90\nexpect stored Money == 90\nset setting Name string \"Mia\"\n"
                "expect stored Name == \"Mia\"\nset setting Volume float 0.25\nexpect stored Volume == 0.25\n"),
            0)
      << failure;
  // A key that was never stored fails with a message of its own, distinct from one that holds
  // another value.
  EXPECT_EQ(Run("expect stored Nobody == 1"), 1);
  EXPECT_NE(failure.find("no value under 'Nobody'"), std::string::npos) << failure;
  {
    // While this lock on the settings file is held, the runner's write can't get through. It lasts
    // to the end of the block, so the reads after it run without it.
    testing_support::StoreLock other(engine->Settings().File(), false);
    EXPECT_EQ(Run("set setting Money int 91"), 1);
    EXPECT_EQ(failure,
              "t.txt:1: set setting Money int 91: the value was not written to the stored settings (see the log)");
  }
  // The game's copy has the new value, the file does not yet: only expect stored tells.
  EXPECT_EQ(Run("expect setting Money == 91"), 0) << failure;
  // The 90 comes from the first script of this test. Reading the game's copy here would give 91
  // and hide the lost write.
  EXPECT_EQ(Run("expect stored Money == 91"), 1);
  EXPECT_EQ(failure, "t.txt:1: expect stored Money == 91: found 90 in the file");
}

}  // namespace

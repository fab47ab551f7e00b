#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/settings/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// A player's hand on a window: mouse and key events put into SDL's own queue, read by
// the window loop exactly as real ones. Each step waits until it is ready, then acts.
class Hand {
 public:
  using Ready = std::function<bool(platform::Engine&)>;
  using Act = std::function<void(platform::Engine&, platform::Renderer&)>;

  void Then(int frames, Act act, Ready ready = {}) { steps_.push_back({frames, std::move(ready), std::move(act)}); }
  // Taps an object: down in one frame, up in the next.
  void Tap(const std::string& ref, int framesBefore) {
    Then(framesBefore, [this, ref](platform::Engine& e, platform::Renderer& r) {
      at_ = Point(e, r, ref);
      Button(SDL_MOUSEBUTTONDOWN, at_);
    });
    Then(1, [this](platform::Engine&, platform::Renderer&) { Button(SDL_MOUSEBUTTONUP, at_); });
  }
  // Drags one object onto another, a frame per move, as a finger would.
  void Drag(const std::string& from, const std::string& to, int framesBefore, int moves = 12) {
    Then(framesBefore, [this, from, to](platform::Engine& e, platform::Renderer& r) {
      at_ = Point(e, r, from);
      to_ = Point(e, r, to);
      Button(SDL_MOUSEBUTTONDOWN, at_);
    });
    for (int i = 1; i <= moves; ++i)
      Then(1, [this, i, moves](platform::Engine&, platform::Renderer&) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        Motion(at_ + (to_ - at_) * t);
      });
    Then(1, [this](platform::Engine&, platform::Renderer&) { Button(SDL_MOUSEBUTTONUP, to_); });
  }
  void Key(SDL_Keycode key, int framesBefore) {
    Then(framesBefore, [key](platform::Engine&, platform::Renderer&) { KeyEvent(SDL_KEYDOWN, key); });
    Then(2, [key](platform::Engine&, platform::Renderer&) { KeyEvent(SDL_KEYUP, key); });
  }
  void WaitForScene(const std::string& scene) {
    Then(0, {}, [scene](platform::Engine& e) { return e.Scenes().Active().name == scene; });
  }

  // Called at the start of every window frame; quits when every step is done.
  void operator()(platform::Engine& engine, platform::Renderer& renderer) {
    if (next_ >= steps_.size()) {
      if (!done_) onDone(engine);
      done_ = true;
      engine.RequestQuit();
      return;
    }
    Step& s = steps_[next_];
    if (s.ready && !s.ready(engine)) return;
    if (waited_ < s.frames) {
      ++waited_;
      return;
    }
    if (s.act) s.act(engine, renderer);
    waited_ = 0;
    ++next_;
  }
  std::function<void(platform::Engine&)> onDone = [](platform::Engine&) {};

 private:
  struct Step {
    int frames;
    Ready ready;
    Act act;
  };
  static platform::Vec2 Point(platform::Engine& e, platform::Renderer& r, const std::string& ref) {
    platform::ScriptRunner finder(e, &r);
    return finder.TouchPoint(finder.ResolveObject(ref));
  }
  static void Button(Uint32 type, platform::Vec2 at) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = static_cast<Sint32>(at.x);
    ev.button.y = static_cast<Sint32>(at.y);
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  static void Motion(platform::Vec2 at) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.state = SDL_BUTTON_LMASK;
    ev.motion.x = static_cast<Sint32>(at.x);
    ev.motion.y = static_cast<Sint32>(at.y);
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }
  static void KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event ev{};
    ev.type = type;
    ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int waited_ = 0;
  bool done_ = false;
  platform::Vec2 at_, to_;
};

std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
};

Picture Load(const fs::path& p) {
  Picture pic;
  SDL_Surface* s = IMG_Load(p.string().c_str());
  if (!s) {
    ADD_FAILURE() << "cannot read " << p << ": " << IMG_GetError();
    return pic;
  }
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  pic.w = c->w;
  pic.h = c->h;
  for (int y = 0; y < c->h; ++y) {
    auto* row = static_cast<const std::uint8_t*>(c->pixels) + static_cast<std::ptrdiff_t>(y) * c->pitch;
    pic.rgba.insert(pic.rgba.end(), row, row + static_cast<std::ptrdiff_t>(c->w) * 4);
  }
  SDL_FreeSurface(c);
  return pic;
}

// Every stored value, as text, whatever its type.
std::map<std::string, std::string> Settings(const fs::path& dataDir) {
  platform::SettingsStore store(dataDir / "settings.db");
  std::map<std::string, std::string> out;
  for (const auto& key : store.Keys()) {
    std::string v = store.GetString(key, "\x01");
    if (v == "\x01") v = std::to_string(store.GetFloat(key, -1e30f)) + "|" + std::to_string(store.GetInt(key, -7));
    out[key] = v;
  }
  return out;
}

// The window draws onto its own surface, headless runs onto an offscreen picture with an
// alpha channel: SDL's blending rounds translucent layers a few levels apart there. So a
// channel may differ by up to 4 of 255; anything drawn elsewhere or missing is far more.
void ExpectSamePicture(const fs::path& recorded, const fs::path& replayed) {
  Picture a = Load(recorded), b = Load(replayed);
  ASSERT_EQ(a.w, b.w);
  ASSERT_EQ(a.h, b.h);
  ASSERT_FALSE(a.rgba.empty());
  std::size_t differ = 0;
  int worst = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) {
    int d = std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
    worst = std::max(worst, d);
    if (d > 4) ++differ;
  }
  EXPECT_EQ(differ, 0u) << "channels more than 4 apart (the worst " << worst << ")";
}

class GameAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    static int counter = 0;
    dir = fs::temp_directory_path() / ("sleepover-app-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(dir);
    for (const char* d : {"rec-data", "rec-pictures", "play-data", "play-pictures"}) fs::create_directories(dir / d);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  AppOptions WindowOptions() {
    AppOptions o;
    o.dataDir = (dir / "rec-data").string();
    o.picturesDir = (dir / "rec-pictures").string();
    o.record = (dir / "session.txt").string();
    o.screenshot = (dir / "recorded.png").string();
    return o;
  }
  // Plays a script with the game itself, headless, as a player's replay would.
  int Replay(const fs::path& script, const std::string& extra = "", const fs::path& game = SLEEPOVER_GAME_BINARY) {
    std::string cmd = "\"" + game.string() + "\" --headless --window 1280x720 --data-dir \"" +
                      (dir / "play-data").string() + "\" --pictures-dir \"" + (dir / "play-pictures").string() +
                      "\" --script \"" + script.string() + "\" --screenshot \"" + (dir / "replayed.png").string() +
                      "\" " + extra + " > \"" + (dir / "replay.out").string() + "\" 2> \"" +
                      (dir / "replay.err").string() + "\"";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  fs::path dir;
};

TEST_F(GameAppTest, AWindowSessionRecordedByHandReplaysHeadlessToTheSameScene) {
  Hand hand;
  hand.WaitForScene("Home");
  hand.Tap("Play", 30);
  hand.WaitForScene("Characters");
  hand.Tap("Char0", 30);
  hand.Tap("Next", 30);
  hand.WaitForScene("Modes");
  // The back key opens the quit question; "no" closes it again.
  hand.Key(SDLK_ESCAPE, 30);
  hand.Tap("QuitNo", 40);
  hand.Tap("StoryButton", 40);
  hand.WaitForScene("Sewing");
  hand.Tap("Swatch1", 60);
  hand.Drag("Canvas/Table/0", "CutArrow0", 150);
  hand.Drag("Canvas/Table/0", "CutArrow1", 130);
  hand.Then(130, {});
  std::string endScene;
  int linesLeft = -1;
  hand.onDone = [&](platform::Engine& e) {
    endScene = e.Scenes().Active().name;
    platform::ScriptRunner reader(e, nullptr);
    linesLeft = reader.ResolveValue("@CutttingControl.lineCount").get<int>();
  };

  GameApp app(WindowOptions());
  app.SetFrameHook(std::ref(hand));
  ASSERT_EQ(app.Run(), 0);
  ASSERT_EQ(endScene, "Sewing");
  ASSERT_EQ(linesLeft, 2) << "the session should have made two cuts";

  // Readable: the seed, the start, scene changes as comments, events after their frames.
  const std::string recorded = ReadText(dir / "session.txt");
  for (const char* part :
       {"\nseed ", "\nstart Boot\n", "scene Home\n", "scene Characters\n", "scene Modes\n", "scene Sewing\n",
        "\nkey down back\n", "\nkey up back\n", "\npointer down ", "\npointer move ", "\npointer up ", "\nat ",
        "  # over Canvas/Play\n", "  # over Canvas/Table/0\n"})
    EXPECT_NE(recorded.find(part), std::string::npos) << "no '" << part << "' in\n" << recorded;

  // The replay, with the scene and the cuts checked at its end.
  fs::path checked = dir / "checked.txt";
  std::ofstream(checked) << recorded << "expect scene " << endScene << "\n"
                         << "expect value @CutttingControl.lineCount == " << linesLeft << "\n";
  ASSERT_EQ(Replay(checked), 0) << ReadText(dir / "replay.out") << "\n" << recorded;

  EXPECT_EQ(Settings(dir / "play-data"), Settings(dir / "rec-data"));
  EXPECT_EQ(Settings(dir / "rec-data").count("PillowId"), 1u) << "the cloth choice is stored";

  ExpectSamePicture(dir / "recorded.png", dir / "replayed.png");
}

TEST_F(GameAppTest, ARecordingOnTopOfAScriptKeepsTheScriptedStartAndCanBeCutShort) {
  // The scripted start: 1 frame for the recording's own start, then 1 + 60 + 2 + 150.
  const int scriptedFrames = 214;
  fs::path script = dir / "start.txt";
  std::ofstream(script) << "# to the cutting table\nstart Sewing\nwait 1\ntap Swatch1   # the first cloth\nwait 2.5\n"
                        << "screenshot \"" << (dir / "chosen.png").string() << "\"\n";
  Hand hand;
  hand.Drag("Canvas/Table/0", "CutArrow0", 5);
  hand.Drag("Canvas/Table/0", "CutArrow1", 130);
  hand.Then(130, {});
  int linesLeft = -1;
  hand.onDone = [&](platform::Engine& e) {
    linesLeft = platform::ScriptRunner(e, nullptr).ResolveValue("@CutttingControl.lineCount").get<int>();
  };
  AppOptions o = WindowOptions();
  o.script = script.string();
  GameApp app(o);
  app.SetFrameHook(std::ref(hand));
  ASSERT_EQ(app.Run(), 0);
  ASSERT_EQ(linesLeft, 2);

  const std::string recorded = ReadText(dir / "session.txt");
  // The script's commands as they ran, comments dropped, each followed by the scene it
  // led to; its picture is not taken again.
  EXPECT_NE(recorded.find("\nstart Sewing\n# frame 2: scene Sewing\nwait 1\ntap Swatch1\nwait 2.5\n# (taken while "
                          "recording) screenshot"),
            std::string::npos)
      << recorded;
  EXPECT_EQ(recorded.find("first cloth"), std::string::npos);

  fs::path checked = dir / "checked.txt";
  std::ofstream(checked) << recorded << "expect scene Sewing\nexpect value @CutttingControl.lineCount == 2\n"
                         << "expect setting PillowId == 1\n";
  ASSERT_EQ(Replay(checked), 0) << ReadText(dir / "replay.out") << "\n" << recorded;
  EXPECT_NE(ReadText(dir / "replay.out").find(checked.string() + ": played "), std::string::npos)
      << ReadText(dir / "replay.out");
  EXPECT_EQ(Settings(dir / "play-data"), Settings(dir / "rec-data"));
  ExpectSamePicture(dir / "recorded.png", dir / "replayed.png");

  // Cut short where the scripted start ended: the picture the script took there.
  fs::remove_all(dir / "play-data");
  fs::create_directories(dir / "play-data");
  ASSERT_EQ(Replay(dir / "session.txt", "--frames " + std::to_string(scriptedFrames)), 0)
      << ReadText(dir / "replay.out");
  EXPECT_NE(ReadText(dir / "replay.out").find("cut short after " + std::to_string(scriptedFrames) + " frames"),
            std::string::npos)
      << ReadText(dir / "replay.out");
  EXPECT_EQ(ReadText(dir / "replay.out").find(": played "), std::string::npos) << ReadText(dir / "replay.out");

  // Played whole: what it played.
  ASSERT_EQ(Replay(script), 0) << ReadText(dir / "replay.out");
  EXPECT_NE(ReadText(dir / "replay.out").find(script.string() + ": played 213 frames (3.5 s of game time)"),
            std::string::npos)
      << ReadText(dir / "replay.out");
  ExpectSamePicture(dir / "chosen.png", dir / "replayed.png");
}

TEST_F(GameAppTest, ARecordingNeverOverwritesTheScriptItPlays) {
  fs::path script = dir / "start.txt";
  std::ofstream(script) << "start Sewing\n";
  AppOptions o = WindowOptions();
  o.script = script.string();
  o.record = (dir / "." / "start.txt").string();
  EXPECT_EQ(GameApp(o).Run(), 2);
  EXPECT_EQ(ReadText(script), "start Sewing\n");
}

TEST_F(GameAppTest, OnlyARecordingWindowPutsTheAdsOnTheFrameClock) {
  for (bool record : {true, false}) {
    AppOptions o = WindowOptions();
    if (!record) o.record.clear();
    o.screenshot.clear();
    o.frames = 3;
    bool frameClock = !record;
    double step = 0;
    GameApp app(o);
    app.SetFrameHook([&](platform::Engine& e, platform::Renderer&) {
      frameClock = platform::ads::AdNetwork::Instance().OnFrameClock();
      step = e.UnscaledDeltaTime();
    });
    ASSERT_EQ(app.Run(), 0);
    EXPECT_EQ(frameClock, record) << (record ? "recording" : "playing");
    // A recording steps the fixed frame time; plain play the time that passed.
    if (record) {
      EXPECT_DOUBLE_EQ(step, 1.0 / 60.0);
    }
  }
}

// The game copied to another folder, beside an assets folder of its own that the build's
// does not share (one scene of its own): the game must start that scene.
TEST_F(GameAppTest, AMovedGameReadsTheAssetsBesideItsOwnFolder) {
  const fs::path moved = dir / "moved";
  fs::create_directories(moved / "bin");
  fs::create_directories(moved / "assets" / "scenes");
  fs::copy_file(SLEEPOVER_GAME_BINARY, moved / "bin" / "sleepover");
  std::ofstream(moved / "assets" / "scenes" / "build.json") << R"({"scenes": ["Elsewhere"]})";
  std::ofstream(moved / "assets" / "scenes" / "Elsewhere.json")
      << R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})";
  const fs::path script = dir / "where.txt";
  std::ofstream(script) << "expect scene Elsewhere\n";
  EXPECT_EQ(Replay(script, "", moved / "bin" / "sleepover"), 0)
      << ReadText(dir / "replay.out") << ReadText(dir / "replay.err");

  // Without its assets folder it stops, naming where it looked.
  fs::remove_all(moved / "assets");
  EXPECT_EQ(Replay(script, "", moved / "bin" / "sleepover"), 2);
  EXPECT_NE(ReadText(dir / "replay.err").find((moved / "assets" / "scenes" / "build.json").string()), std::string::npos)
      << ReadText(dir / "replay.err");
}

}  // namespace

#include "platform/automation/SessionRecorder.h"

#include <charconv>
#include <cstring>

#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneDirector.h"
#include "platform/scene/SceneObject.h"
#include "platform/settings/SettingsStore.h"

namespace platform {
namespace {

// The shortest text that reads back as the same float, so a replay hits the same pixel.
std::string Exact(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

}  // namespace

SessionRecorder::SessionRecorder(Engine& engine, Renderer* renderer) : engine_(engine), renderer_(renderer) {}

SessionRecorder::~SessionRecorder() {
  Finish();
  if (listening_) EventSystem::Of(engine_).SetInputObserver({}, {});
  if (hook_) engine_.RemoveHook(hook_);
}

bool SessionRecorder::Open(const std::string& path, std::string* error) {
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  return true;
}

long long SessionRecorder::Frame() const { return begun_ ? engine_.Frame() - origin_ : 0; }

void SessionRecorder::Line(const std::string& text) {
  if (!out_.is_open()) return;
  out_ << text << '\n' << std::flush;
  if (!out_ && !failed_) {
    failed_ = true;
    Log::Write("SessionRecorder: the recording could not be written from here on (the disk may be full)");
  }
}

void SessionRecorder::Comment(const std::string& text) { Line("# " + text); }

void SessionRecorder::Begin(std::uint64_t seed) {
  if (begun_) return;
  width_ = renderer_ ? renderer_->OutputWidth() : static_cast<int>(Screen::Width());
  height_ = renderer_ ? renderer_->OutputHeight() : static_cast<int>(Screen::Height());
  const std::string size = std::to_string(width_) + "x" + std::to_string(height_);
  Comment("A recorded play session. Replay it headless, from an empty data folder, with:");
  Comment("  sleepover --headless --window " + size + " --data-dir EMPTY-FOLDER --script THIS-FILE");
  Comment("Points are window pixels of a " + size + " window. 'at N': what follows comes in frame N;");
  Comment("the start line runs frame 1.");
  WriteSettings();
  const std::string scene = engine_.Scenes().Active().name;
  const std::string seedLine = "seed " + std::to_string(seed), startLine = "start " + scene;
  origin_ = engine_.Frame();
  begun_ = true;
  // The same commands as the replay, so both sides start from the same state.
  ScriptRunner runner(engine_, renderer_);
  runner.Execute(seedLine);
  runner.Execute(startLine);
  hook_ = engine_.AddHook(FramePhase::Gui, [this] { AfterFrame(); });
  AfterFrame();
  Line(seedLine);
  Line(startLine);
  Flush();
  lastAt_ = Frame();
}

void SessionRecorder::WriteSettings() {
  SettingsStore& store = engine_.Settings();
  const auto keys = store.Keys();
  if (keys.empty()) return;
  Comment("The stored settings the session began with:");
  for (const auto& key : keys) {
    if (key.find('"') != std::string::npos) {
      Comment("(a key with a quote in it cannot be written) " + key);
      continue;
    }
    const std::string name = "\"" + key + "\"";
    // Two different defaults tell the value's type: only a stored one reads the same.
    const std::string text = store.GetString(key, "a"), text2 = store.GetString(key, "b");
    const int whole = store.GetInt(key, 0), whole2 = store.GetInt(key, 1);
    const float number = store.GetFloat(key, 0), number2 = store.GetFloat(key, 1);
    if (text == text2) {
      if (text.find('"') != std::string::npos || text.find('\n') != std::string::npos)
        Comment("(a text with a quote or a line break cannot be written) " + key);
      else Line("set setting " + name + " string \"" + text + "\"");
    } else if (whole == whole2) {
      Line("set setting " + name + " int " + std::to_string(whole));
    } else if (number == number2) {
      Line("set setting " + name + " float " + Exact(number));
    }
  }
}

void SessionRecorder::Command(const std::string& line) {
  if (!begun_ || finished_) return;
  // A picture the scripted start took is not taken again by every replay.
  if (line.rfind("screenshot", 0) == 0) Comment("(taken while recording) " + line);
  else Line(line);
  Flush();
  lastAt_ = Frame();
}

void SessionRecorder::Listen() {
  if (!begun_ || listening_) return;
  listening_ = true;
  EventSystem::Of(engine_).SetInputObserver([this](const RawPointer& p) { OnPointer(p); },
                                            [this](int key, bool down) { OnKey(key, down); });
}

void SessionRecorder::EventLine(const std::string& text) {
  if (finished_) return;
  const long long frame = Frame();
  if (frame != lastAt_) {
    Line("at " + std::to_string(frame));
    lastAt_ = frame;
  }
  Line(text);
}

void SessionRecorder::OnPointer(const RawPointer& p) {
  // A pointer moving with nothing pressed only moves the cursor, which the next press
  // sets anew: not worth a line per frame.
  if (p.phase == RawPointer::Phase::Move && !EventSystem::Of(engine_).Pressed()) return;
  const char* phase = p.phase == RawPointer::Phase::Down ? "down" : p.phase == RawPointer::Phase::Up ? "up" : "move";
  std::string line = std::string("pointer ") + phase + " " + Exact(p.x) + "," + Exact(p.y);
  if (p.touch) line += " touch " + std::to_string(p.finger);
  if (p.phase == RawPointer::Phase::Down) {
    // What lay under the press, for a reader of the file (a layer above may have taken it).
    EventSystem& events = EventSystem::Of(engine_);
    if (SceneObject hit = events.HitAt(events.ScreenPoint(p.x, p.y))) line += "  # over " + hit.Path();
  }
  EventLine(line);
}

void SessionRecorder::OnKey(int key, bool down) {
  EventLine(std::string("key ") + (down ? "down " : "up ") + (key == Input::kBackKey ? "back" : std::to_string(key)));
}

void SessionRecorder::AfterFrame() {
  if (finished_) return;
  const std::string scene = engine_.Scenes().Active().name;
  if (scene != scene_) {
    scene_ = scene;
    pending_.push_back("# frame " + std::to_string(Frame()) + ": scene " + scene);
  }
  if (renderer_ && (renderer_->OutputWidth() != width_ || renderer_->OutputHeight() != height_)) {
    width_ = renderer_->OutputWidth();
    height_ = renderer_->OutputHeight();
    pending_.push_back("# frame " + std::to_string(Frame()) + ": the window is now " + std::to_string(width_) + "x" +
                       std::to_string(height_) + "; a replay at another size may miss what these points touched");
  }
  // While a command runs, its line is written after it: what it led to waits for it.
  if (listening_) Flush();
}

void SessionRecorder::Flush() {
  for (const auto& line : pending_) Line(line);
  pending_.clear();
}

void SessionRecorder::Finish() {
  if (!begun_ || finished_) return;
  const long long last = Frame();
  Flush();
  Comment("the session ended after frame " + std::to_string(last));
  // Runs every frame up to the last one; the replay stands where the session stopped.
  if (last >= lastAt_) Line("at " + std::to_string(last + 1));
  finished_ = true;
  out_.close();
}

}  // namespace platform

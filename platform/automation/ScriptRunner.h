#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/input/RawPointer.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Engine;
class Component;
class Renderer;
class ScreenshotWriter;

// Plays a scene from a script, one command a line (see docs/automation.md). Every
// pointer command goes through the same event system as real touches.
class ScriptRunner {
 public:
  // One way of writing a command: the words that pick it ("tap", "expect value") and its
  // usage line ("tap REF").
  struct CommandForm {
    std::string_view name;
    std::string_view usage;
  };

  ScriptRunner(Engine& engine, Renderer* renderer);
  ~ScriptRunner();  // waits for the screenshots still being written

  // Every form the runner knows, in the order docs/automation.md lists them.
  static std::vector<CommandForm> CommandForms();

  // Runs a whole script. Returns 0 when every expectation held, else 1 with `failure`
  // set to "<file>:<line>: <command>: <what was found>".
  int RunFile(const std::string& path, std::string* failure);
  int RunText(const std::string& text, const std::string& name, std::string* failure);
  // One command (throws ScriptError).
  void Execute(const std::string& line);

  // Resolution, shared with tests.
  SceneObject ResolveObject(const std::string& ref);
  Component* ResolveComponent(const std::string& path);
  Json ResolveValue(const std::string& path);
  // The point a touch on the object lands on, in window pixels.
  Vec2 TouchPoint(const SceneObject& object);

  // Frames this runner has stepped since it was made.
  long long FramesRun() const { return framesRun_; }
  // The script stops (successfully) when it would step past this many frames: a replay
  // cut short. Negative: no limit.
  void SetFrameLimit(long long frames) { frameLimit_ = frames; }
  bool CutShort() const { return cutShort_; }
  // Sees each command line once it has run without failing, comments and blanks left out.
  void SetLineObserver(std::function<void(const std::string&)> observer) { lineObserver_ = std::move(observer); }

 private:
  using Words = std::vector<std::string>;
  struct Command {
    CommandForm form;
    void (ScriptRunner::*run)(const Words&);
  };
  static const std::vector<Command>& Table();

  struct Cursor;
  void Step(int frames = 1);
  void PointerAt(RawPointer::Phase phase, Vec2 window);
  void TapAt(Vec2 window);
  Vec2 WorldToWindow(const Vec3& world);
  Vec3 WindowToWorld(Vec2 window);
  Json ParseLiteral(const std::string& text);
  bool Compare(const Json& found, const std::string& op, const Json& literal, const std::string& text);
  std::vector<std::string> Split(const std::string& line);
  SceneObject FindAny(const std::string& nameOrPath);
  struct FrameLimitReached {};
  int RunLines(const std::string& text, const std::string& name, std::string* failure);

  // The commands, one handler each (the table names them).
  void DoStart(const Words& words);
  void DoWait(const Words& words);
  void DoWaitUntil(const Words& words);
  void DoFrames(const Words& words);
  void DoKeyBack(const Words& words);
  void DoKeyUnknown(const Words& words);
  void DoTap(const Words& words);
  void DoTapAt(const Words& words);
  void DoPress(const Words& words);
  void DoRelease(const Words& words);
  void DoDrag(const Words& words);
  void DoRub(const Words& words);
  void DoCall(const Words& words);
  void DoExpectActive(const Words& words);
  void DoExpectValue(const Words& words);
  void DoExpectSetting(const Words& words);
  void DoExpectStored(const Words& words);
  void DoExpectLog(const Words& words);
  void DoExpectScene(const Words& words);
  void DoExpectState(const Words& words);
  void DoExpectUnknown(const Words& words);
  void DoSetSetting(const Words& words);
  void DoSetValue(const Words& words);
  void DoSetClock(const Words& words);
  void DoSetSeed(const Words& words);
  void DoSetUnknown(const Words& words);
  void DoScreenshot(const Words& words);
  // The commands a recorded session is written in.
  void DoSeed(const Words& words);
  void DoAt(const Words& words);
  void DoPointer(const Words& words);
  void DoPointerUnknown(const Words& words);
  void DoKeyChange(const Words& words);

  Engine& engine_;
  Renderer* renderer_;
  std::size_t logMark_ = 0;
  Vec2 pressAt_;
  std::shared_ptr<Cursor> lastCursor_;
  long long framesRun_ = 0;
  long long frameLimit_ = -1;
  bool cutShort_ = false;
  std::function<void(const std::string&)> lineObserver_;
  std::unique_ptr<ScreenshotWriter> shots_;
};

}  // namespace platform

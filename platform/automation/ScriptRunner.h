#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Engine;
class Component;
class Renderer;

// Plays a scene from a script, one command a line (see docs/automation.md). Every
// pointer command goes through the same event system as real touches.
class ScriptRunner {
 public:
  ScriptRunner(Engine& engine, Renderer* renderer);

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
  struct Cursor;
  void Step(int frames = 1);
  void PointerAt(int phase, Vec2 window);
  Vec2 WorldToWindow(const Vec3& world);
  Vec3 WindowToWorld(Vec2 window);
  Json ParseLiteral(const std::string& text);
  bool Compare(const Json& found, const std::string& op, const Json& literal, const std::string& text);
  std::vector<std::string> Split(const std::string& line);
  SceneObject FindAny(const std::string& nameOrPath);
  // The commands a recorded session is written in (seed, at, pointer, key down/up);
  // false when the words are none of them.
  bool ExecuteRecorded(const std::vector<std::string>& words);
  struct FrameLimitReached {};

  Engine& engine_;
  Renderer* renderer_;
  std::size_t logMark_ = 0;
  Vec2 pressAt_;
  std::shared_ptr<Cursor> lastCursor_;
  long long framesRun_ = 0;
  long long frameLimit_ = -1;
  bool cutShort_ = false;
  std::function<void(const std::string&)> lineObserver_;
};

}  // namespace platform

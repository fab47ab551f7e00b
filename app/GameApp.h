#pragma once
#include <functional>

#include "AppOptions.h"

namespace platform {
class Engine;
class Renderer;
}  // namespace platform

// Starts the engine with its window (or headless), runs the first scene of the build
// list, and plays scripts; returns the process exit code.
class GameApp {
 public:
  explicit GameApp(AppOptions options) : options_(std::move(options)) {}
  int Run();
  // Runs at the start of every frame of the window loop, before the window's events are
  // read: tests put window events into the queue there (the loop then runs unpaced).
  void SetFrameHook(std::function<void(platform::Engine&, platform::Renderer&)> hook) { frameHook_ = std::move(hook); }

 private:
  AppOptions options_;
  std::function<void(platform::Engine&, platform::Renderer&)> frameHook_;
};

#pragma once
#include "AppOptions.h"

// Starts the engine with its window (or headless), runs the first scene of the build
// list, and plays scripts; returns the process exit code.
class GameApp {
 public:
  explicit GameApp(AppOptions options) : options_(std::move(options)) {}
  int Run();

 private:
  AppOptions options_;
};

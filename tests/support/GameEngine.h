#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/tools/RegisterToolTypes.h"
#include "game/RegisterGameTypes.h"
#include "kit/RegisterKitClasses.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/registry/ClassRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"

namespace testing_support {

// The real game, headless: every type registered, the real scene files and rendered
// assets, a fresh data folder (so stored settings can be reopened), a fixed seed and a
// software renderer. Scene-level tests drive it with the automation commands.
class GameEngine {
 public:
  // The headless picture has this size (a screen shape).
  explicit GameEngine(int width = 1280, int height = 720) : dir_(MakeDir()), width_(width), height_(height) {
    platform::RegisterPlatformTypes();
    Oskavel::RegisterKitClasses(platform::ClassRegistry::Global());
    game::RegisterGameTypes();
    tools::RegisterToolTypes();
    platform::Log::Clear();
    Start();
  }
  ~GameEngine() {
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // A restart of the app: same data folder, everything else new.
  void Restart() {
    Stop();
    Start();
  }
  platform::Engine& operator*() { return *engine_; }
  platform::Engine* operator->() { return engine_.get(); }
  platform::ScriptRunner& Script() { return *runner_; }
  platform::Renderer& Renderer() { return *renderer_; }
  const std::filesystem::path& Dir() const { return dir_; }
  // Runs automation commands; fails the test with the runner's message.
  int Run(const std::string& text, std::string* failure) { return runner_->RunText(text, "test", failure); }

 private:
  void Start() {
    platform::EngineOptions o;
    o.seed = 99;
    o.dataDir = dir_ / "data";
    o.picturesDir = dir_ / "pictures";
    engine_ = std::make_unique<platform::Engine>(o);
    std::string error;
    platform::Renderer::Options ro;
    ro.width = width_;
    ro.height = height_;
    renderer_ = platform::Renderer::Create(*engine_, ro, &error);
    runner_ = std::make_unique<platform::ScriptRunner>(*engine_, renderer_.get());
  }
  void Stop() {
    runner_.reset();
    if (engine_) engine_->Shutdown();
    renderer_.reset();
    engine_.reset();
  }
  static std::filesystem::path MakeDir() {
    static int counter = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("sleepover-game-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(d);
    return d;
  }
  std::filesystem::path dir_;
  int width_ = 1280, height_ = 720;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::Renderer> renderer_;
  std::unique_ptr<platform::ScriptRunner> runner_;
};

}  // namespace testing_support

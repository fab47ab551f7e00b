/*
 * Gives a test its own engine on top of a temporary folder that lives as long as the wrapper
 * object. The constructor makes the folder, fills in options the caller left empty, then builds
 * the engine; the write methods put JSON under that folder.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/scene/SceneDirector.h"

namespace testing_support {

// A headless engine for one test: fixed seed, settings in memory, a fresh log, and a
// scratch folder for scene files the test writes.
class TestEngine {
 public:
  explicit TestEngine(platform::EngineOptions options = {}) : dir_(MakeDir()) {
    platform::RegisterPlatformTypes();
    platform::Log::Clear();
    if (!options.seed) options.seed = 1234;
    if (options.dataDir.empty()) options.memorySettings = true;
    if (options.sourceAssets.empty()) options.sourceAssets = dir_;
    engine_ = std::make_unique<platform::Engine>(options);
  }
  ~TestEngine() {
    // The engine goes before its folder does. The error_code overload keeps a failed removal from
    // throwing out of the destructor.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  platform::Engine& operator*() { return *engine_; }
  platform::Engine* operator->() { return engine_.get(); }
  const std::filesystem::path& Dir() const { return dir_; }

  // Writes assets/scenes/<name>.json under the scratch folder and adds it to the build list.
  void WriteScene(const std::string& name, const std::string& json) {
    std::filesystem::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "scenes" / (name + ".json")) << json;
    auto list = engine_->Scenes().BuildList();
    bool known = false;
    // Rewriting a scene replaces its file but keeps its single entry and place in the list.
    for (auto& n : list) known = known || n == name;
    if (!known) list.push_back(name);
    engine_->Scenes().SetBuildList(list);
  }
  void WritePrefab(const std::string& path, const std::string& json) {
    // The path may hold subfolders: "ui/Card" becomes prefabs/ui/Card.json.
    auto file = dir_ / "prefabs" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

 private:
  static std::filesystem::path MakeDir() {
    // The process id separates test runs side by side, the counter engines within one: process
    // 4242 starts with sleepover-test-4242-1.
    static int counter = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("sleepover-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(d);
    return d;
  }
  std::filesystem::path dir_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support

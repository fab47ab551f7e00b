// libFuzzer target: any bytes as a scene file. A scene error is the expected answer to
// a bad file; a crash, a hang, a sanitizer report or any other exception is a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/scene/SceneDirector.h"

namespace {

platform::Engine& TheEngine() {
  static std::unique_ptr<platform::Engine> engine = [] {
    platform::RegisterPlatformTypes();
    platform::EngineOptions o;
    o.memorySettings = true;
    o.seed = 1;
    o.sourceAssets = SLEEPOVER_SOURCE_ASSETS;
    return std::make_unique<platform::Engine>(o);
  }();
  return *engine;
}

const std::filesystem::path& SceneFile() {
  static const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                            ("sleepover-fuzz-" + std::to_string(::getpid()) + ".json");
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Engine& engine = TheEngine();
  {
    std::ofstream out(SceneFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine.Scenes().LoadFile(SceneFile().string(), "Fuzz");
  platform::Log::Clear();
  return 0;
}

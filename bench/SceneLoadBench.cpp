// The first drawn frame of each scene after an asynchronous load (its pictures not yet
// textures), against the next frame (textures cached). Between the load's frames the
// loop waits a frame's time, as a game at 60 frames a second would, which is when the
// pictures decode off the main thread. Software renderer by default; with --gl (under
// xvfb-run) SDL's OpenGL renderer in a 1280 x 720 window.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "kit/RegisterKitClasses.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/registry/ClassRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"

namespace {

bool gl = false;

std::filesystem::path EmptyScene() {
  auto file = std::filesystem::temp_directory_path() / ("sleepover-empty-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({ "objects": [ { "name": "Main Camera", "position": [0, 0, -10],
                                             "components": [ {"type": "Camera"} ] } ] })";
  return file;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// cached false: the first frame after the load; true: the frame after that.
void FirstFrame(benchmark::State& state, const std::string& scene, bool cached) {
  platform::Log::SetEcho(false);
  const auto empty = EmptyScene();
  for (auto _ : state) {
    platform::EngineOptions o;
    o.memorySettings = true;
    o.seed = 7;
    platform::Engine engine(o);
    platform::Renderer::Options ro;
    ro.headless = !gl;
    ro.drawEveryFrame = true;
    ro.vsync = false;
    std::string error;
    auto renderer = platform::Renderer::Create(engine, ro, &error);
    if (!renderer) {
      state.SkipWithError(("no renderer: " + error).c_str());
      break;
    }
    engine.Scenes().LoadFile(empty.string(), "Empty");
    engine.Step();
    auto op = engine.Scenes().LoadAsync(scene, platform::LoadSceneMode::Single);
    for (int i = 0; i < 10 && !op->isDone; ++i) {
      engine.Step();
      renderer->Present();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    if (!op->isDone || !op->error.empty()) {
      state.SkipWithError(("not loaded: " + op->error).c_str());
      break;
    }
    if (cached) {
      engine.Step();
      renderer->Present();
    }
    const auto t0 = std::chrono::steady_clock::now();
    engine.Step();
    renderer->Present();
    state.SetIterationTime(Ms(std::chrono::steady_clock::now() - t0) / 1000.0);
  }
  std::filesystem::remove(empty);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gl") == 0) gl = true;
    else args.push_back(argv[i]);
  }
  if (gl) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  platform::RegisterPlatformTypes();
  RegisterKitClasses(platform::ClassRegistry::Global());
  game::RegisterGameTypes();
  platform::Log::SetEcho(false);
  {
    platform::EngineOptions o;
    o.memorySettings = true;
    platform::Engine engine(o);
    for (const auto& name : engine.Scenes().BuildList()) {
      if (!std::filesystem::exists(engine.Assets().ScenePath(name))) continue;
      for (bool cached : {false, true})
        benchmark::RegisterBenchmark((std::string(cached ? "BM_CachedFrame/" : "BM_FirstFrame/") + name).c_str(),
                                     [name, cached](benchmark::State& s) { FirstFrame(s, name, cached); })
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The frames of each scene after an asynchronous load from an empty scene: the one in
// which the load completes (the scene is built and drawn with pictures not yet textures),
// the one after it (its components' Start, drawn again) and a later one (textures
// cached). Between frames the loop waits a frame's time, as a game at 60 frames a second
// would, which is when the pictures decode off the main thread. Software renderer by
// default; with --gl (under xvfb-run) SDL's OpenGL renderer in a 1280 x 720 window.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "app/tools/RegisterToolTypes.h"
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

// Which frame is timed: the one in which the load completes (the scene is built and
// drawn, before its components' Start), the one after it (Start, drawn again), or the
// one after that (textures cached).
enum class Timed { Activation, First, Cached };

void FirstFrame(benchmark::State& state, const std::string& scene, Timed timed) {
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
    auto* renderer = engine.OpenDisplay(ro, &error);
    if (!renderer) {
      state.SkipWithError(("no renderer: " + error).c_str());
      break;
    }
    engine.Scenes().LoadFile(empty.string(), "Empty");
    engine.Step();
    auto op = engine.Scenes().LoadAsync(scene, platform::LoadSceneMode::Single);
    double activation = 0;
    for (int i = 0; i < 10 && !op->isDone; ++i) {
      if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(16));
      const auto t0 = std::chrono::steady_clock::now();
      engine.Step();
      renderer->Present();
      activation = Ms(std::chrono::steady_clock::now() - t0);
    }
    if (!op->isDone || !op->error.empty()) {
      state.SkipWithError(("not loaded: " + op->error).c_str());
      break;
    }
    if (timed == Timed::Activation) {
      state.SetIterationTime(activation / 1000.0);
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    if (timed == Timed::Cached) {
      engine.Step();
      renderer->Present();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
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
  Oskavel::RegisterKitClasses(platform::ClassRegistry::Global());
  game::RegisterGameTypes();
  tools::RegisterToolTypes();
  platform::Log::SetEcho(false);
  {
    platform::EngineOptions o;
    o.memorySettings = true;
    platform::Engine engine(o);
    for (const auto& name : engine.Scenes().BuildList()) {
      if (!std::filesystem::exists(engine.Assets().ScenePath(name))) continue;
      for (auto [timed, label] :
           {std::pair{Timed::Activation, "BM_ActivationFrame/"}, std::pair{Timed::First, "BM_FirstFrame/"},
            std::pair{Timed::Cached, "BM_CachedFrame/"}})
        benchmark::RegisterBenchmark((std::string(label) + name).c_str(),
                                     [name, timed](benchmark::State& s) { FirstFrame(s, name, timed); })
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

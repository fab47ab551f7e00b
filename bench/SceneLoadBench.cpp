// The frames of each scene after an asynchronous load from an empty scene: the one in
// which the load completes (the scene is built and drawn with pictures not yet textures),
// the one after it (its components' Start, drawn again) and a later one (textures
// cached); and the frame that first draws a scene loaded as the game's buttons load
// (see SwitchFrame), with and without naming it ahead. Between frames the loop waits a
// frame's time, as a game at 60 frames a second would, which is when the pictures decode
// off the main thread. Software renderer by default; with --gl (under xvfb-run) SDL's
// OpenGL renderer in a 1280 x 720 window.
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

platform::EngineOptions Options() {
  platform::EngineOptions o;
  o.memorySettings = true;
  o.seed = 7;
  return o;
}

// A renderer drawing every frame, showing the empty scene; null (the benchmark skipped)
// when none can be made.
platform::Renderer* Open(platform::Engine& engine, const std::filesystem::path& empty, benchmark::State& state) {
  platform::Renderer::Options ro;
  ro.headless = !gl;
  ro.drawEveryFrame = true;
  ro.vsync = false;
  std::string error;
  auto* renderer = engine.OpenDisplay(ro, &error);
  if (!renderer) {
    state.SkipWithError(("no renderer: " + error).c_str());
    return nullptr;
  }
  engine.Scenes().LoadFile(empty.string(), "Empty");
  engine.Step();
  return renderer;
}

// One frame, after a frame's time of waiting when `wait`; its milliseconds.
double Frame(platform::Engine& engine, platform::Renderer& renderer, bool wait = true) {
  if (wait) std::this_thread::sleep_for(std::chrono::milliseconds(16));
  const auto t0 = std::chrono::steady_clock::now();
  engine.Step();
  renderer.Present();
  return Ms(std::chrono::steady_clock::now() - t0);
}

// Which frame is timed: the one in which the load completes (the scene is built and
// drawn, before its components' Start), the one after it (Start, drawn again), or the
// one after that (textures cached).
enum class Timed { Activation, First, Cached };

// Runs `body` once per iteration on a fresh engine showing the empty scene; `body`
// sets the iteration's time, or skips the benchmark and returns false.
template <class Body>
void OnFreshEngines(benchmark::State& state, Body&& body) {
  platform::Log::SetEcho(false);
  const auto empty = EmptyScene();
  for (auto _ : state) {
    platform::Engine engine(Options());
    auto* renderer = Open(engine, empty, state);
    if (!renderer || !body(engine, *renderer)) break;
  }
  std::filesystem::remove(empty);
}

// The game's own scene changes: a button asks for the load 0.3 s after its click (18
// frames), then the scene is loaded at the end of a frame and drawn in it; the loading
// screen asks for an asynchronous load a second after it shows (60 frames). Timed: the
// frame that first draws the scene, or with `startFrame` the one after it (its
// components' Start). Prepared: the scene is named ahead at the click, as the game's
// buttons and the loading screen do.
void SwitchFrame(benchmark::State& state, const std::string& scene, bool prepared, bool loadingScreen,
                 bool startFrame) {
  OnFreshEngines(state, [&](platform::Engine& engine, platform::Renderer& renderer) {
    if (prepared) engine.Scenes().Prepare(scene);
    for (int i = 0; i < (loadingScreen ? 60 : 18); ++i) Frame(engine, renderer);
    auto op = loadingScreen ? engine.Scenes().LoadAsync(scene, platform::LoadSceneMode::Single) : nullptr;
    if (!op) engine.Scenes().Load(scene, platform::LoadSceneMode::Single);
    double ms = 0;
    for (int i = 0; i < 10 && (i == 0 || (op && !op->isDone)); ++i) ms = Frame(engine, renderer);
    if (startFrame) ms = Frame(engine, renderer);
    state.SetIterationTime(ms / 1000.0);
    if (engine.Scenes().Active().name == scene) return true;
    state.SkipWithError("not loaded");
    return false;
  });
}

void FirstFrame(benchmark::State& state, const std::string& scene, Timed timed) {
  OnFreshEngines(state, [&](platform::Engine& engine, platform::Renderer& renderer) {
    auto op = engine.Scenes().LoadAsync(scene, platform::LoadSceneMode::Single);
    double activation = 0;
    for (int i = 0; i < 10 && !op->isDone; ++i) activation = Frame(engine, renderer, i > 0);
    if (!op->isDone || !op->error.empty()) {
      state.SkipWithError(("not loaded: " + op->error).c_str());
      return false;
    }
    if (timed != Timed::Activation) {
      if (timed == Timed::Cached) Frame(engine, renderer);
      activation = Frame(engine, renderer);
    }
    state.SetIterationTime(activation / 1000.0);
    return true;
  });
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
      struct Change {
        bool prepared, loadingScreen, startFrame;
        const char* label;
      };
      for (auto c :
           {Change{false, false, false, "BM_SwitchUnprepared/"}, Change{true, false, false, "BM_SwitchPrepared/"},
            Change{true, false, true, "BM_SwitchPreparedStart/"},
            Change{true, true, false, "BM_LoadingScreenPrepared/"}})
        benchmark::RegisterBenchmark((std::string(c.label) + name).c_str(),
                                     [name, c](benchmark::State& s) {
                                       SwitchFrame(s, name, c.prepared, c.loadingScreen, c.startFrame);
                                     })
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

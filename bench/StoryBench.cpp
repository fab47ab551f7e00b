// Whole-game figures from the story (tests/e2e/story.txt) played headless, as the app
// plays a script but without its screenshots: game seconds per wall second, the
// engine's CPU per frame (everything of a frame but drawing) at the heaviest second of
// each scene, peak resident memory over the story, and memory over 50 reloads of the
// heaviest scene. Prints a table; run from anywhere:
//   build/rel/bench/StoryBench [path/to/story.txt]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/RegisterGameTypes.h"
#include "kit/RegisterKitClasses.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/gui/GuiLayer.h"
#include "platform/registry/ClassRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"
#include "platform/services/ads/AdLayer.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/capture/CaptureService.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

long PeakRssKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

long CurrentRssKiB() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path script = argc > 1 ? fs::path(argv[1]) : fs::path(SLEEPOVER_STORY_SCRIPT);
  std::ifstream in(script);
  if (!in) {
    std::fprintf(stderr, "StoryBench: cannot read %s\n", script.string().c_str());
    return 2;
  }
  std::stringstream text;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("screenshot ", 0) != 0) text << line << '\n';

  platform::Log::SetEcho(false);
  platform::RegisterPlatformTypes();
  Oskavel::RegisterKitClasses(platform::ClassRegistry::Global());
  game::RegisterGameTypes();
  const fs::path dir = fs::temp_directory_path() / ("sleepover-story-bench-" + std::to_string(::getpid()));
  platform::EngineOptions o;
  o.headless = true;
  o.seed = 7;
  o.dataDir = dir / "data";
  o.picturesDir = dir / "pictures";
  platform::Engine engine(o);
  std::string error;
  auto renderer = platform::Renderer::Create(engine, {}, &error);
  if (!renderer) {
    std::fprintf(stderr, "StoryBench: %s\n", error.c_str());
    return 2;
  }
  platform::GuiLayer::Install(engine, *renderer);
  platform::CaptureService::Install(engine, *renderer);
  platform::ads::AdNetwork::Instance().AttachTo(engine);
  platform::ads::AdLayer::Install(engine, *renderer);

  // Each frame's time from its first phase to drawing (headless frames draw only when
  // a picture is asked for), by scene; the heaviest one-second average of each scene.
  struct PerScene {
    std::deque<double> window;
    double sum = 0, worst = 0;
    long frames = 0;
  };
  std::map<std::string, PerScene> scenes;
  Clock::time_point frameStart;
  engine.AddHook(platform::FramePhase::Input, [&] { frameStart = Clock::now(); });
  engine.AddHook(platform::FramePhase::Render, [&] {
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - frameStart).count();
    PerScene& s = scenes[engine.Scenes().Active().name];
    s.window.push_back(us);
    s.sum += us;
    ++s.frames;
    if (s.window.size() > 60) {
      s.sum -= s.window.front();
      s.window.pop_front();
    }
    if (s.window.size() == 60) s.worst = std::max(s.worst, s.sum / 60);
  });

  engine.Scenes().LoadNow(engine.Scenes().BuildList().front());
  platform::ScriptRunner runner(engine, renderer.get());
  const auto wallStart = Clock::now();
  std::string failure;
  const int rc = runner.RunText(text.str(), script.filename().string(), &failure);
  const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  if (rc != 0) {
    std::fprintf(stderr, "StoryBench: the story failed: %s\n", failure.c_str());
    return 1;
  }
  const double gameSeconds = static_cast<double>(runner.FramesRun()) * o.fixedStep;
  std::printf("story: %.1f game seconds in %.2f wall seconds: %.1f game seconds per wall second\n", gameSeconds, wall,
              gameSeconds / wall);
  std::printf("peak resident memory over the story: %.1f MiB\n", PeakRssKiB() / 1024.0);
  std::printf("\n| scene | frames | heaviest second, engine CPU per frame |\n|---|---|---|\n");
  std::string heaviest;
  double worst = -1;
  for (const auto& [name, s] : scenes) {
    if (s.worst <= 0) continue;
    std::printf("| %s | %ld | %.0f us |\n", name.c_str(), s.frames, s.worst);
    if (s.worst > worst && name != "Boot") {
      worst = s.worst;
      heaviest = name;
    }
  }
  // Memory over 50 reloads of the heaviest scene.
  const long before = CurrentRssKiB();
  for (int i = 0; i < 50; ++i) {
    engine.Scenes().LoadNow(heaviest);
    for (int f = 0; f < 30; ++f) engine.Step();
  }
  const long after = CurrentRssKiB();
  std::printf("\n50 reloads of %s: resident %.1f MiB before, %.1f MiB after; peak %.1f MiB\n", heaviest.c_str(),
              before / 1024.0, after / 1024.0, PeakRssKiB() / 1024.0);
  engine.Shutdown();
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}

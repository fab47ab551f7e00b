#include "GameApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "game/RegisterGameTypes.h"
#include "game/ads/AdLaunchOptions.h"
#include "game/core/ExitPanel.h"
#include "kit/RegisterKitClasses.h"
#include "platform/automation/Monkey.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/SdlAudioBackend.h"
#include "platform/gui/GuiLayer.h"
#include "platform/registry/ClassRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"
#include "platform/services/ads/AdLayer.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/capture/CaptureService.h"

int GameApp::Run() {
  if (!options_.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "sleepover: no display found; start it from a desktop session, or add --headless "
                         "to run scripts and screenshots without a window\n");
    return 2;
  }
  platform::RegisterPlatformTypes();
  RegisterKitClasses(platform::ClassRegistry::Global());
  game::RegisterGameTypes();

  platform::EngineOptions eo;
  eo.headless = options_.headless;
  eo.dataDir = options_.dataDir;
  eo.picturesDir = options_.picturesDir;
  eo.seed = options_.seed;
  platform::Engine engine(eo);

  // Real sound in a window; headless runs keep the recording null back end.
  if (!options_.headless)
    engine.SetService<platform::AudioBackend>(std::make_shared<platform::SdlAudioBackend>());

  platform::Renderer::Options ro;
  ro.headless = options_.headless;
  ro.width = options_.windowWidth;
  ro.height = options_.windowHeight;
  std::string error;
  auto renderer = platform::Renderer::Create(engine, ro, &error);
  if (!renderer) {
    std::fprintf(stderr, "sleepover: cannot draw: %s\n", error.c_str());
    return 2;
  }
  platform::GuiLayer::Install(engine, *renderer).Overlay().SetVisible(options_.devOverlay);
  platform::CaptureService::Install(engine, *renderer);
  // The ads count down in real time and lie over everything, the GUI included.
  platform::ads::AdNetwork::Instance().AttachTo(engine);
  platform::ads::AdLayer::Install(engine, *renderer);
  AdLaunchOptions::SetCurrent(AdLaunchOptions::FromEnvironment().With(options_.ads));

  const auto& list = engine.Scenes().BuildList();
  if (list.empty()) {
    std::fprintf(stderr, "sleepover: the build list (assets/scenes/build.json) names no scene\n");
    return 2;
  }
  if (!engine.Scenes().LoadNow(list.front())) {
    std::fprintf(stderr, "sleepover: the first scene '%s' cannot be loaded (see the log above)\n",
                 list.front().c_str());
    return 2;
  }
  int exitCode = 0;
  engine.Step();
  if (!options_.start.empty()) {
    if (!engine.Scenes().Load(options_.start, platform::LoadSceneMode::Single)) return 2;
    engine.Step();
    // A refused scene leaves the game where it was; a headless run has nothing to check then.
    if (options_.headless && engine.Scenes().Active().name != options_.start) {
      std::fprintf(stderr, "sleepover: scene '%s' could not be loaded (the log says why)\n", options_.start.c_str());
      return 2;
    }
  }

  if (!options_.script.empty()) {
    platform::ScriptRunner runner(engine, renderer.get());
    std::string failure;
    exitCode = runner.RunFile(options_.script, &failure);
    if (exitCode != 0) std::fprintf(stdout, "%s\n", failure.c_str());
  }
  if (options_.monkey > 0) {
    platform::Monkey monkey(engine, renderer.get(), options_.seed.value_or(1));
    // The quit dialog is closed as soon as it is up, so that the run keeps playing.
    monkey.SetDialogCloser([&engine] {
      bool closed = false;
      engine.GetWorld().ForEachNode(
          [&](platform::ObjectNode& n) {
            for (auto& c : n.components)
              if (auto* panel = dynamic_cast<ExitPanel*>(c.get()); panel && panel->isPanelIn) {
                panel->ClosePanel();
                closed = true;
              }
          },
          true);
      return closed;
    });
    auto c = monkey.Run(options_.monkey);
    std::fprintf(stdout,
                 "monkey: %lld events (%lld taps, %lld drags, %lld back presses, %lld waits), %lld frames, %lld scene "
                 "switches, %lld quit dialogs closed, %lld quits played past, seed %llu\n",
                 c.events, c.taps, c.drags, c.backs, c.waits, c.frames, c.sceneSwitches, c.dialogsClosed,
                 c.quitsRefused, static_cast<unsigned long long>(options_.seed.value_or(1)));
  }
  if (options_.headless) {
    int frames = options_.frames.value_or(options_.script.empty() ? 1 : 0);
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step();
  } else {
    Uint64 last = SDL_GetPerformanceCounter();
    long long left = options_.frames ? *options_.frames : -1;
    while (!engine.QuitRequested() && left != 0) {
      if (!renderer->PumpEvents()) break;
      Uint64 now = SDL_GetPerformanceCounter();
      double dt = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
      last = now;
      if (dt > 0.1) dt = 0.1;
      engine.Step(dt);
      renderer->Present();
      if (left > 0) --left;
    }
  }
  if (!options_.screenshot.empty()) {
    renderer->Draw();
    if (!renderer->Screenshot(options_.screenshot, &error)) {
      std::fprintf(stderr, "sleepover: cannot write %s: %s\n", options_.screenshot.c_str(), error.c_str());
      exitCode = exitCode ? exitCode : 1;
    }
  }
  engine.Shutdown();
  renderer.reset();
  return exitCode;
}

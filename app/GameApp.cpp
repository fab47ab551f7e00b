/*
 * Plays one whole session from the parsed options and returns its exit code: 2 when it cannot
 * start, 1 when a recording or screenshot fails after an otherwise good run, else the script's
 * code or 0. Types are registered before the engine is built, and the display is opened before the
 * layers that take its renderer. After the first scene come the script, the monkey and the frame
 * loop, in that order. The recorder is opened before the script and finished after the loop, ahead
 * of the screenshot and the shutdown.
 */
#include "GameApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/tools/RegisterToolTypes.h"
#include "game/RegisterGameTypes.h"
#include "game/ads/AdLaunchOptions.h"
#include "game/core/ExitPanel.h"
#include "kit/RegisterKitClasses.h"
#include "platform/automation/Monkey.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/automation/SessionRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/SdlAudioBackend.h"
#include "platform/gui/GuiLayer.h"
#include "platform/input/Window.h"
#include "platform/registry/ClassRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/ads/AdLayer.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/capture/CaptureService.h"

int GameApp::Run() {
  // A video driver named in the environment (the dummy one in tests) needs no display.
  if (!options_.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("SDL_VIDEODRIVER")) {
    std::fprintf(stderr,
                 "sleepover: no display found; start it from a desktop session, or add --headless "
                 "to run scripts and screenshots without a window\n");
    return 2;
  }
  platform::RegisterPlatformTypes();
  Oskavel::RegisterKitClasses(platform::ClassRegistry::Global());
  game::RegisterGameTypes();
  tools::RegisterToolTypes();

  platform::EngineOptions eo;
  eo.headless = options_.headless;
  eo.dataDir = options_.dataDir;
  eo.picturesDir = options_.picturesDir;
  eo.seed = options_.seed;
  // A recording needs a known seed to write down.
  const bool recording = !options_.record.empty();
  // The drawn seed goes into eo before the engine is built, so the game runs on the very number
  // that Begin writes down later. options_.seed stays empty, so the monkey does not use this
  // number.
  if (recording && !eo.seed) eo.seed = static_cast<std::uint64_t>(SDL_GetPerformanceCounter() % 1000000000u);
  platform::Engine engine(eo);

  // Real sound in a window; headless runs keep the recording null back end.
  if (!options_.headless) engine.SetService<platform::AudioBackend>(std::make_shared<platform::SdlAudioBackend>());

  platform::Renderer::Options ro;
  ro.headless = options_.headless;
  ro.width = options_.windowWidth;
  ro.height = options_.windowHeight;
  std::string error;
  platform::Renderer* renderer = engine.OpenDisplay(ro, &error);
  if (!renderer) {
    std::fprintf(stderr, "sleepover: cannot draw: %s\n", error.c_str());
    return 2;
  }
  // The overlay is installed in either case and only its visibility follows the option, so F1 can
  // still bring it up.
  platform::GuiLayer::Install(engine, *renderer).Overlay().SetVisible(options_.devOverlay);
  platform::CaptureService::Install(engine, *renderer);
  // The ads count down in real time and lie over everything, the GUI included.
  // A recording steps fixed frames in the window too, so the ads keep the frame clock
  // there and the replay sees the same ad events on the same frames.
  platform::ads::AdNetwork::Instance().AttachTo(engine, options_.headless || recording);
  platform::ads::AdLayer::Install(engine, *renderer);
  // Ids from the command line are laid over those of the environment, and this is done before the
  // first scene loads.
  game::AdLaunchOptions::SetCurrent(game::AdLaunchOptions::FromEnvironment().With(options_.ads));

  const auto& list = engine.Scenes().BuildList();
  // An empty list has to be caught here, because front() below is undefined on one.
  if (list.empty()) {
    const auto file = engine.Assets().SourceRoot() / "scenes" / "build.json";
    std::fprintf(stderr, "sleepover: the build list %s names no scene (is the assets folder there?)\n",
                 file.string().c_str());
    return 2;
  }
  if (!engine.Scenes().LoadNow(list.front())) {
    std::fprintf(stderr, "sleepover: the first scene '%s' cannot be loaded (see the log above)\n",
                 list.front().c_str());
    return 2;
  }
  int exitCode = 0;
  // The first scene gets one frame before --start replaces it, and the new scene gets a step
  // before its name is checked.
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

  std::unique_ptr<platform::SessionRecorder> recorder;
  if (recording) {
    std::error_code same;
    // The test compares the files, not the spelling of their paths, so a link to the script is
    // caught too. It has to come before Open, which would overwrite the file. A recording that
    // does not exist yet gives false rather than an exception.
    if (!options_.script.empty() && std::filesystem::equivalent(options_.script, options_.record, same)) {
      std::fprintf(stderr, "sleepover: --record %s would overwrite the script it plays\n", options_.record.c_str());
      return 2;
    }
    recorder = std::make_unique<platform::SessionRecorder>(engine, renderer);
    if (!recorder->Open(options_.record, &error)) {
      std::fprintf(stderr, "sleepover: cannot write the recording %s: %s\n", options_.record.c_str(), error.c_str());
      return 2;
    }
    try {
      recorder->Begin(*eo.seed);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "sleepover: cannot start the recording: %s\n", e.what());
      return 2;
    }
  }

  // Stays 0 without a script, which leaves the whole of --frames to the loop below.
  long long scriptFrames = 0;
  if (!options_.script.empty()) {
    platform::ScriptRunner runner(engine, renderer);
    if (options_.frames) runner.SetFrameLimit(*options_.frames);
    // The recorder is captured by reference, which holds because the runner ends with this block
    // and the recorder lives on.
    if (recorder) runner.SetLineObserver([&recorder](const std::string& line) { recorder->Command(line); });
    std::string failure;
    exitCode = runner.RunFile(options_.script, &failure);
    // A failed script does not end the run: the later stages still follow, and its code is kept
    // for the return.
    if (exitCode != 0) std::fprintf(stdout, "%s\n", failure.c_str());
    if (exitCode != 0 && recorder) recorder->Comment("the scripted start stopped here: " + failure);
    if (runner.CutShort())
      std::fprintf(stdout, "%s: cut short after %lld frames\n", options_.script.c_str(), runner.FramesRun());
    else if (exitCode == 0)
      // What the script played, to set its wall time against.
      std::fprintf(stdout, "%s: played %lld frames (%.1f s of game time)\n", options_.script.c_str(),
                   runner.FramesRun(), static_cast<double>(runner.FramesRun()) * engine.Options().fixedStep);
    scriptFrames = runner.FramesRun();
  }
  if (options_.monkey > 0) {
    // Without --seed the monkey uses 1, so that plain runs repeat the same events.
    platform::Monkey monkey(engine, renderer, options_.seed.value_or(1));
    // The quit dialog is closed as soon as it is up, so that the run keeps playing.
    monkey.SetDialogCloser([&engine] {
      // One call closes each quit panel that is in, and the result says whether there was one.
      bool closed = false;
      for (auto* panel : platform::SceneObject::FindObjectsOfType<game::ExitPanel>())
        if (panel->isPanelIn) {
          panel->ClosePanel();
          closed = true;
        }
      return closed;
    });
    auto c = monkey.Run(options_.monkey);
    std::fprintf(stdout,
                 "monkey: %lld events (%lld taps, %lld drags, %lld back presses, %lld waits), %lld frames, %lld scene "
                 "switches, %lld quit dialogs closed, %lld quits played past, seed %llu\n",
                 c.events, c.taps, c.drags, c.backs, c.waits, c.frames, c.sceneSwitches, c.dialogsClosed,
                 c.quitsRefused, static_cast<unsigned long long>(options_.seed.value_or(1)));
  }
  // Script lines have reached the recorder through the observer, and listening starts only when
  // the script and the monkey are done.
  if (recorder) recorder->Listen();
  // --frames counts the script's frames too: a replay cut short stops there.
  auto framesLeft = [&](long long fallback) {
    // With --frames 100, a script of 60 frames leaves 40 and one of 120 leaves 0. The floor
    // matters, since a negative count means no limit in the window loop. Frames the monkey played
    // are not taken off.
    return options_.frames ? std::max(0LL, *options_.frames - scriptFrames) : fallback;
  };
  if (options_.headless) {
    // With neither a script nor --frames, one more frame runs; after a script, none is added.
    long long frames = framesLeft(options_.script.empty() ? 1 : 0);
    for (long long i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step();
  } else {
    const double step = engine.Options().fixedStep;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // With -1 the loop has no limit: it is not 0, and only positive counts go down.
    long long left = framesLeft(-1);
    while (!engine.QuitRequested() && left != 0) {
      // The hook comes before PumpEvents, so that events it queues are read in the same frame.
      if (frameHook_) frameHook_(engine, *renderer);
      if (!engine.GetWindow()->PumpEvents()) break;
      Uint64 now = SDL_GetPerformanceCounter();
      double dt = static_cast<double>(now - last) / frequency;
      if (recording) {
        // Fixed frames, as the replay steps them; paced to real time unless a test drives.
        if (!frameHook_ && dt < step) {
          // With a step of 0.020 s and 0.005 s already gone, this waits 15 ms. The cast drops any
          // part of a millisecond.
          SDL_Delay(static_cast<Uint32>((step - dt) * 1000));
          now = SDL_GetPerformanceCounter();
        }
        last = now;
        engine.Step();
      } else {
        last = now;
        // After a stall of 2 s the game moves on by 0.1 s, not by one huge step.
        if (dt > 0.1) dt = 0.1;
        engine.Step(dt);
      }
      renderer->Present();
      if (left > 0) --left;
    }
  }
  if (recorder) {
    // Failed is asked after Finish, so that trouble with the last writes counts as well. An exit
    // code already set by the script is kept.
    recorder->Finish();
    if (recorder->Failed()) {
      std::fprintf(stderr, "sleepover: the recording %s is not the whole session: it could not be written\n",
                   options_.record.c_str());
      exitCode = exitCode ? exitCode : 1;
    }
  }
  if (!options_.screenshot.empty()) {
    // The headless loop steps without presenting, and a presented back buffer need not keep its
    // picture, so the frame is drawn anew before it is read.
    renderer->Draw();
    if (!renderer->Screenshot(options_.screenshot, &error)) {
      std::fprintf(stderr, "sleepover: cannot write %s: %s\n", options_.screenshot.c_str(), error.c_str());
      exitCode = exitCode ? exitCode : 1;
    }
  }
  engine.Shutdown();
  engine.CloseDisplay();
  return exitCode;
}

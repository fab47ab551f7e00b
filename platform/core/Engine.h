#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/EngineOptions.h"
#include "platform/core/FramePhase.h"
#include "platform/core/LocalClock.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/detail/World.h"
#include "platform/time/Scheduler.h"
#include "platform/time/SequenceRunner.h"

namespace platform {

class SceneDirector;
class ResourceStore;
class SettingsStore;
class Renderer;
class Window;
struct RendererOptions;

// Owns the main loop and everything of a run. One engine is current at a time; game
// code reaches it through the static facades (Time, Random, SceneManager, ...).
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  const EngineOptions& Options() const { return options_; }
  detail::World& GetWorld() { return world_; }
  SceneDirector& Scenes() { return *scenes_; }
  Scheduler& Calls() { return calls_; }
  SequenceRunner& Sequences() { return sequences_; }
  RandomSource& Rng() { return rng_; }
  SettingsStore& Settings() { return *settings_; }
  AssetDatabase& Assets() { return assets_; }
  ResourceStore& Resources() { return *resources_; }
  MainThreadQueue& MainThread() { return mainThread_; }
  LocalClock& Clock() { return clock_; }

  // The display: unless headless, a window (F11 full screen, its events into the event
  // system) and the renderer drawing into it. Null, with the reason in `error`, when
  // either cannot be made. Opening again closes the display before; the engine closes
  // it after Shutdown, before its services go.
  Renderer* OpenDisplay(const RendererOptions& options, std::string* error);
  void CloseDisplay();
  Renderer* GetRenderer() const { return renderer_.get(); }
  // Null when headless.
  Window* GetWindow() const { return window_.get(); }

  // One frame: fixed step when headless, else the given real step.
  void Step();
  void Step(double dt);
  void RunFrames(int frames);
  void RunSeconds(double seconds);

  double GameTime() const { return gameTime_; }
  double RealTime() const { return realTime_; }
  double DeltaTime() const { return dt_; }
  double UnscaledDeltaTime() const { return unscaledDt_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  long long Frame() const { return frame_; }
  bool InFrame() const { return inFrame_; }

  void StopSequencesOf(Component& c) { sequences_.StopAll(c); }

  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }
  // Robustness runs play on past a quit.
  void CancelQuit() { quit_ = false; }
  // Destroys every object with its callbacks; the destructor does it if nobody did.
  void Shutdown();

  // Engine parts added later (renderer, input, audio, ad network) register here by type.
  template <class S>
  S* Service() const {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }
  template <class S>
  S& SetService(std::shared_ptr<S> service) {
    S& ref = *service;
    services_[std::type_index(typeid(S))] = std::move(service);
    return ref;
  }

 private:
  void RunHooks(FramePhase phase);

  EngineOptions options_;
  Engine* previous_ = nullptr;
  detail::World world_;
  Scheduler calls_;
  SequenceRunner sequences_;
  RandomSource rng_;
  AssetDatabase assets_;
  MainThreadQueue mainThread_;
  LocalClock clock_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<ResourceStore> resources_;
  std::unique_ptr<SceneDirector> scenes_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHook_ = 1;
  double gameTime_ = 0, realTime_ = 0, dt_ = 0, unscaledDt_ = 0;
  float timeScale_ = 1;
  long long frame_ = 0;
  bool inFrame_ = false;
  bool quit_ = false;
  bool shutDown_ = false;
};

}  // namespace platform

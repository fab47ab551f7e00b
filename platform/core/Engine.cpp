/*
 * Runs the frame loop and owns what a run needs. Constructing an engine makes it current and
 * remembers the one before it, so engines can nest. Step makes its own engine current, moves the
 * clocks, then takes input, updates, due calls, sequences, scene changes and drawing in a fixed
 * order before putting the former engine back. The display is opened apart from construction.
 * Teardown begins with Shutdown, which destroys the objects while the parts they may call still
 * exist.
 */
#include "platform/core/Engine.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/assets/AssetFolder.h"
#include "platform/core/Log.h"
#include "platform/input/Window.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ResourceStore.h"
#include "platform/scene/SceneDirector.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/UserFolders.h"

namespace platform {
namespace {

// Returned by reference so that callers can assign the shared slot itself.
Engine*& CurrentSlot() {
  static Engine* current = nullptr;
  return current;
}

EngineOptions WithDefaults(EngineOptions o) {
  if (o.sourceAssets.empty()) o.sourceAssets = AssetFolder::BesideExecutable();
  if (o.builtAssets.empty()) o.builtAssets = AssetFolder::BesideExecutable();
  return o;
}

std::uint64_t SeedFor(const EngineOptions& o) {
  // Tests presence, not value: a given seed of 0 is used as it is.
  if (o.seed) return *o.seed;
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

namespace sequence_detail {
double GameTimeNow() { return Engine::Current().GameTime(); }
double RealTimeNow() { return Engine::Current().RealTime(); }
long long FrameNow() { return Engine::Current().Frame(); }
}  // namespace sequence_detail

// The class declares options_ first, so the seed and the asset folders are read from options that
// already have their defaults filled in.
Engine::Engine(EngineOptions options)
    : options_(WithDefaults(std::move(options))),
      world_(*this),
      rng_(SeedFor(options_)),
      assets_(options_.sourceAssets, options_.builtAssets) {
  previous_ = CurrentSlot();
  CurrentSlot() = this;
  if (options_.memorySettings) {
    settings_ = std::make_unique<SettingsStore>(SettingsStore::InMemory());
  } else {
    auto dir = options_.dataDir.empty() ? UserFolders::DataDir() : options_.dataDir;
    settings_ = std::make_unique<SettingsStore>(dir / "settings.db");
  }
  resources_ = std::make_unique<ResourceStore>(assets_);
  scenes_ = std::make_unique<SceneDirector>(*this);
}

Engine::~Engine() {
  Shutdown();
  CloseDisplay();
  services_.clear();
  scenes_.reset();
  // Restores the former engine only if this one still holds the slot; another current engine stays
  // in place.
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

Engine& Engine::Current() {
  Engine* e = CurrentSlot();
  if (!e) throw std::logic_error("no engine is running");
  return *e;
}

Engine* Engine::CurrentOrNull() { return CurrentSlot(); }

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the work, so a callback that calls Shutdown again returns at once.
  shutDown_ = true;
  Engine* before = CurrentSlot();
  // Callbacks run by the destruction may ask for Engine::Current() and must get this engine,
  // whichever was current before.
  CurrentSlot() = this;
  world_.UnloadAllScenes();
  // Loops over a copy of the list: destroying a root may change the original, and the copied
  // pointers keep each node alive meanwhile.
  for (auto& root : std::vector<std::shared_ptr<detail::ObjectNode>>(world_.PersistentRoots())) world_.Destroy(*root);
  world_.FlushDestroys();
  CurrentSlot() = before;
}

Renderer* Engine::OpenDisplay(const RendererOptions& options, std::string* error) {
  CloseDisplay();
  if (!options.headless) {
    window_ = Window::Create(*this, {options.width, options.height, options.title}, error);
    if (!window_) return nullptr;
  }
  renderer_ = Renderer::Create(*this, options, error, window_.get());
  if (!renderer_) {
    // The display is whole or absent: without a renderer the new window goes too.
    window_.reset();
    return nullptr;
  }
  // Pointer points follow the pixels drawn, which may be more than the window's points.
  if (window_)
    window_->SetPixelSize([r = renderer_.get()] { return Window::Size{r->OutputWidth(), r->OutputHeight()}; });
  return renderer_.get();
}

void Engine::CloseDisplay() {
  // The size callback holds a raw renderer pointer, so it is cleared before the renderer is
  // destroyed.
  if (window_) window_->SetPixelSize(nullptr);
  // The renderer draws into the window: it goes first.
  renderer_.reset();
  window_.reset();
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHook_, phase, std::move(hook)});
  return nextHook_++;
}

void Engine::RemoveHook(int id) {
  for (auto it = hooks_.begin(); it != hooks_.end(); ++it)
    if (it->id == id) {
      hooks_.erase(it);
      return;
    }
}

void Engine::RunHooks(FramePhase phase) {
  // Indexing, not iterators: a hook may add hooks.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    // Copied because a hook that adds hooks can make the vector reallocate, which would move the
    // function while it runs.
    auto fn = hooks_[i].fn;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Write(std::string("Error in an engine frame step: ") + e.what());
    }
  }
}

void Engine::Step() { Step(options_.fixedStep); }

void Engine::Step(double dt) {
  Engine* before = CurrentSlot();
  CurrentSlot() = this;
  inFrame_ = true;
  ++frame_;
  unscaledDt_ = dt;
  // Only game time is scaled: at scale 0.5 a step of 0.02 s adds 0.01 s to gameTime_ and 0.02 s to
  // realTime_.
  dt_ = dt * timeScale_;
  gameTime_ += dt_;
  realTime_ += dt;

  RunHooks(FramePhase::Input);
  mainThread_.Drain();
  world_.RunUpdates();
  calls_.RunDue(gameTime_, frame_);
  sequences_.RunDue(frame_);
  RunHooks(FramePhase::Motion);
  world_.FlushDestroys();
  scenes_->ProcessPending();
  // A second flush, so that destroys requested during the scene changes are also handled before
  // Render.
  world_.FlushDestroys();
  RunHooks(FramePhase::Render);
  RunHooks(FramePhase::Gui);
  inFrame_ = false;
  CurrentSlot() = before;
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Engine::RunSeconds(double seconds) {
  // Rounds to the nearest whole frame: with a step of 0.02, 0.05 s gives 2.5 + 0.5 = 3 frames.
  int frames = static_cast<int>(seconds / options_.fixedStep + 0.5);
  RunFrames(frames);
}

}  // namespace platform

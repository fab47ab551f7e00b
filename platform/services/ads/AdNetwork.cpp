/*
 * Takes a load from a slot, holds it until it is due and has the worker thread resolve it with an
 * outcome. A load waits in the worker's delayed queue, in the frame-timed map while a frame clock
 * is alive, or, in test mode, in the pending list until ResolvePending. The generation stored with
 * it lets a slot ignore the answer to a load it no longer awaits. One mutex guards the settings,
 * script, waiting loads and random generator, and it is released before slots, video or screen are
 * called.
 */
#include "platform/services/ads/AdNetwork.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/services/ads/AdSlot.h"
#include "platform/services/ads/RewardedVideoAd.h"

namespace platform::ads {
namespace {

constexpr std::uint64_t kTestSeed = 20240601;

}  // namespace

AdNetwork& AdNetwork::Instance() {
  // The log's storage is made first so that it outlives the network's thread at exit.
  static const bool logFirst = (Log::Mark(), true);
  (void)logFirst;
  static AdNetwork network;
  return network;
}

AdNetwork::AdNetwork()
    : config_(AdSimulationConfig::FromEnvironment().Checked()),
      liveConfig_(config_),
      rng_(std::random_device{}()),
      video_(new RewardedVideoAd()) {}

AdNetwork::~AdNetwork() = default;

void AdNetwork::Initialize(const std::string& appId) {
  if (appId.empty()) Log::Write("Ads: initialised with an empty app id");
  std::lock_guard lock(mutex_);
  appId_ = appId;
  initialized_ = true;
}

bool AdNetwork::IsInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

std::string AdNetwork::AppId() const {
  std::lock_guard lock(mutex_);
  return appId_;
}

void AdNetwork::Configure(const AdSimulationConfig& config) {
  AdSimulationConfig checked = config.Checked();
  std::lock_guard lock(mutex_);
  config_ = std::move(checked);
}

AdSimulationConfig AdNetwork::Config() const {
  std::lock_guard lock(mutex_);
  return config_;
}

bool AdNetwork::InTestMode() const {
  std::lock_guard lock(mutex_);
  return testMode_;
}

int AdNetwork::AttachTo(Engine& engine) { return AttachTo(engine, engine.Options().headless); }

int AdNetwork::AttachTo(Engine& engine, bool frameClock) {
  if (engine.Service<AdNetwork>() == this) return 0;  // a second hook would count twice
  // The engine does not own the network: an alias without a control block.
  engine.SetService<AdNetwork>(std::shared_ptr<AdNetwork>(std::shared_ptr<AdNetwork>(), this));
  // The hook's closure keeps this token alive, so removing the hook expires frameClockAlive_ and
  // later loads use the worker's own delay again. Without a frame clock it stays null and the hook
  // neither advances the clock nor flushes.
  std::shared_ptr<void> alive;
  if (frameClock) {
    alive = std::make_shared<int>(0);
    std::lock_guard lock(mutex_);
    frameClockAlive_ = alive;
    frameNow_ = 0;
    // Due times are absolute on this clock, so none can carry over once it restarts at zero.
    frameTimed_.clear();
  }
  return engine.AddHook(FramePhase::Input, [this, &engine, alive] {
    if (alive) AdvanceFrameClock(engine.UnscaledDeltaTime());
    if (Camera* camera = Camera::Main()) screen_.SetScreenAspect(camera->Aspect());
    screen_.Advance(engine.UnscaledDeltaTime());
    // The barrier: everything owed by now reaches the main-thread queue before the
    // frame drains it.
    if (alive) worker_.Flush();
  });
}

bool AdNetwork::OnFrameClock() const {
  std::lock_guard lock(mutex_);
  return !frameClockAlive_.expired();
}

void AdNetwork::AdvanceFrameClock(double seconds) {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Ten frames of 0.1 s add up to 0.9999999999999999, so a load started at 0 with 1 s latency is
    // due on the tenth frame only because of the slack.
    frameNow_ += seconds;
    // A hair of slack, so that a latency of whole frames is not a frame late by round-off.
    auto end = frameTimed_.upper_bound(frameNow_ + 1e-9);
    for (auto it = frameTimed_.begin(); it != end; ++it) due.push_back(std::move(it->second));
    frameTimed_.erase(frameTimed_.begin(), end);
  }
  for (auto& task : due) worker_.Post(std::move(task));
}

void AdNetwork::StartLoad(std::shared_ptr<AdSlot> slot, std::uint64_t generation, AdLoadRecord record) {
  // Awaits is asked first so that a replaced load uses up neither a scripted outcome nor a random
  // draw.
  std::function<void()> resolve = [this, slot, generation] {
    if (slot->Awaits(generation)) slot->Resolve(generation, NextOutcome());
  };
  double latency = 0;
  {
    std::lock_guard lock(mutex_);
    if (!initialized_ && !warnedUninitialized_) {
      warnedUninitialized_ = true;
      Log::Write("Ads: loading before Initialize");
    }
    if (testMode_) {
      // Latency plays no part here, and the record stays listed after its load is resolved, until
      // the next reset.
      loads_.push_back(std::move(record));
      pending_.push_back({std::move(slot), generation});
      return;
    }
    latency = config_.latencySeconds;
    if (!frameClockAlive_.expired()) {
      frameTimed_.emplace(frameNow_ + latency, std::move(resolve));
      return;
    }
  }
  worker_.PostAfter(latency, std::move(resolve));
}

AdOutcome AdNetwork::NextOutcome() {
  std::lock_guard lock(mutex_);
  AdOutcome outcome = AdOutcome::Fill();
  // Scripted outcomes go first, one per load. After that a draw from [0, 1) decides: rate 0 never
  // fills, 0.25 fills about one load in four.
  if (!script_.empty()) {
    outcome = std::move(script_.front());
    script_.pop_front();
  } else if (!(std::uniform_real_distribution<double>(0, 1)(rng_) < config_.fillRate)) {
    outcome = AdOutcome::Fail();
  }
  if (!outcome.IsFill() && outcome.Message().empty()) outcome = AdOutcome::Fail(config_.failMessage);
  return outcome;
}

void AdNetwork::BeginTestMode(const AdSimulationConfig& config) {
  AdSimulationConfig checked = config.Checked();
  {
    std::lock_guard lock(mutex_);
    if (testMode_) throw std::logic_error("the ad network is in test mode already");
    liveConfig_ = config_;
    config_ = std::move(checked);
    testMode_ = true;
  }
  // This also clears the app id and the initialised flag, so Initialize has to be called again, as
  // it does after EndTestMode.
  ResetState();
}

void AdNetwork::EndTestMode() {
  ResetState();
  std::lock_guard lock(mutex_);
  testMode_ = false;
  config_ = liveConfig_;
  rng_.seed(std::random_device{}());
}

void AdNetwork::ResetState() {
  worker_.Drop();
  // Waits before taking mutex_, because a task still running may need that lock in NextOutcome and
  // would deadlock.
  worker_.Flush();
  // Outlives the locked block, so a slot whose last reference is here is destroyed with the lock
  // released.
  std::vector<PendingLoad> dropped;
  {
    std::lock_guard lock(mutex_);
    script_.clear();
    dropped.swap(pending_);
    loads_.clear();
    frameTimed_.clear();
    initialized_ = false;
    warnedUninitialized_ = false;
    appId_.clear();
    rng_.seed(kTestSeed);
  }
  video_->Reset();
  screen_.Clear();
  screen_.SetScreenAspect(16.0f / 9.0f);
}

void AdNetwork::Script(AdOutcome outcome) {
  std::lock_guard lock(mutex_);
  script_.push_back(std::move(outcome));
}

// With three awaited loads and max 2, the first two are posted, the third goes back ahead of loads
// that arrived meanwhile, and 2 is returned. The events may still be on their way then; Flush
// waits for them.
std::size_t AdNetwork::ResolvePending(std::size_t max) {
  // Slots are asked outside the network's lock: a slot may call into the network while
  // holding its own.
  std::vector<PendingLoad> all;
  {
    std::lock_guard lock(mutex_);
    all.swap(pending_);
  }
  std::vector<PendingLoad> now, later;
  for (auto& p : all) {
    if (!p.slot->Awaits(p.generation)) continue;  // replaced by a newer load, or destroyed
    (now.size() < max ? now : later).push_back(std::move(p));
  }
  {
    std::lock_guard lock(mutex_);
    pending_.insert(pending_.begin(), std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()));
  }
  // Outcomes are drawn here on the calling thread, so scripted ones match the loads in pending
  // order.
  for (auto& p : now)
    worker_.Post(
        [slot = p.slot, generation = p.generation, outcome = NextOutcome()] { slot->Resolve(generation, outcome); });
  return now.size();
}

std::size_t AdNetwork::PendingCount() const {
  std::vector<PendingLoad> all;
  {
    std::lock_guard lock(mutex_);
    all = pending_;
  }
  std::size_t count = 0;
  for (const auto& p : all) count += p.slot->Awaits(p.generation) ? 1 : 0;
  return count;
}

std::vector<AdLoadRecord> AdNetwork::Loads() const {
  std::lock_guard lock(mutex_);
  return loads_;
}

}  // namespace platform::ads

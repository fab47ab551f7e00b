#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ads/AdLoadRecord.h"
#include "platform/services/ads/AdOutcome.h"
#include "platform/services/ads/AdScreen.h"
#include "platform/services/ads/AdSimulationConfig.h"
#include "platform/services/ads/AdWorker.h"

namespace platform {
class Engine;
}

namespace platform::ads {

class AdSlot;
class RewardedVideoAd;

// The simulated mobile ad network: one per process, like a real ad SDK. It answers
// loads after the configured latency on its own thread, with a fill or a failure by
// the configured fill rate, and raises every ad event on that thread.
//
// THREADING: no ad event reaches a listener on the main thread. Listeners must post
// what they do to the main thread (capture Engine::MainThread() when subscribing; do
// not call Engine::Current() from a listener). Calls into the network are safe from
// any thread.
class AdNetwork {
 public:
  static AdNetwork& Instance();
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Loads work without it, but write a line to the log the first time.
  void Initialize(const std::string& appId);
  bool IsInitialized() const;
  std::string AppId() const;

  // Takes effect for loads and shows from now on. Out-of-range values fall back to
  // their defaults (one log line each). Starts from AdSimulationConfig::FromEnvironment().
  void Configure(const AdSimulationConfig& config);
  AdSimulationConfig Config() const;

  AdScreen& Screen() { return screen_; }

  // Registers the network as the engine's AdNetwork service and counts shown videos
  // down in real time at the start of every frame, following the main camera's
  // aspect. Returns the frame hook's id (Engine::RemoveHook); 0 if this engine has it
  // already.
  //
  // An engine that steps a fixed frame time (headless) puts the network on its clock:
  // a load is answered once its latency has passed in frames' time, and at the start
  // of every frame the engine waits until the network's thread has delivered every
  // event owed so far. Runs then see the same events on the same frames however busy
  // the machine is; the events still come from the network's thread.
  int AttachTo(Engine& engine);
  bool OnFrameClock() const;

  std::thread::id SdkThreadId() const { return worker_.ThreadId(); }
  bool OnSdkThread() const { return worker_.OnWorkerThread(); }
  bool InTestMode() const;

  // Blocks until every event the network owes so far has been delivered (loads still
  // waiting for their latency, or for ResolvePending in test mode, are not owed yet).
  void Flush() { worker_.Flush(); }

 private:
  friend class AdSlot;
  friend class AdScreen;
  friend class AdTestMode;
  friend class RewardedVideoAd;

  struct PendingLoad {
    std::shared_ptr<AdSlot> slot;
    std::uint64_t generation;
  };

  AdNetwork();

  void StartLoad(std::shared_ptr<AdSlot> slot, std::uint64_t generation, AdLoadRecord record);
  // Hands the loads due by frameNow_ + seconds to the network's thread, in due order.
  void AdvanceFrameClock(double seconds);
  void Post(std::function<void()> task) { worker_.Post(std::move(task)); }
  AdOutcome NextOutcome();
  RewardedVideoAd& SharedVideo() { return *video_; }

  void BeginTestMode(const AdSimulationConfig& config);
  void EndTestMode();
  void ResetState();
  void Script(AdOutcome outcome);
  std::size_t ResolvePending(std::size_t max);
  std::size_t PendingCount() const;
  std::vector<AdLoadRecord> Loads() const;

  mutable std::mutex mutex_;
  AdSimulationConfig config_;
  AdSimulationConfig liveConfig_;
  bool testMode_ = false;
  bool initialized_ = false;
  bool warnedUninitialized_ = false;
  std::string appId_;
  std::deque<AdOutcome> script_;
  std::vector<PendingLoad> pending_;
  std::vector<AdLoadRecord> loads_;
  std::mt19937_64 rng_;
  AdScreen screen_;
  std::unique_ptr<RewardedVideoAd> video_;
  // The frame clock of the attached fixed-step engine; alive_ expires with its hook.
  std::weak_ptr<void> frameClockAlive_;
  double frameNow_ = 0;
  std::multimap<double, std::function<void()>> frameTimed_;
  AdWorker worker_;  // last: its thread stops first, before anything it might touch
};

}  // namespace platform::ads

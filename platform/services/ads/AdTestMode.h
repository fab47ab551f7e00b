#pragma once
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <vector>

#include "platform/services/ads/AdLoadRecord.h"
#include "platform/services/ads/AdOutcome.h"
#include "platform/services/ads/AdScreen.h"
#include "platform/services/ads/AdSimulationConfig.h"

namespace platform::ads {

// Puts the process's ad network into deterministic mode for as long as it lives, with
// a fresh state at both ends (no pending loads, nothing on screen, the shared video
// unloaded and without listeners, not initialised). One at a time.
//
// Loads wait until ResolvePending answers them, in load order, with the scripted
// outcomes first and then by the fill rate (a fixed sequence). Events are still
// raised on the network's thread; Flush waits until they are all delivered. Videos
// count down only through Screen().Advance (or the engine hook of AdNetwork::AttachTo).
//
// Declare it after the test's engine, so that it clears the listeners (which hold
// the engine's main-thread queue) before the engine goes.
class AdTestMode {
 public:
  explicit AdTestMode(AdSimulationConfig config = {});
  ~AdTestMode();
  AdTestMode(const AdTestMode&) = delete;
  AdTestMode& operator=(const AdTestMode&) = delete;

  // The outcome of the next load answered; a Fail without a message of its own takes
  // the configured one.
  void ScriptNext(AdOutcome outcome);
  void ScriptNext(std::initializer_list<AdOutcome> outcomes);

  // Answers up to max pending loads, oldest first; a load that a newer one replaced,
  // or whose ad was destroyed, is dropped and not counted. Returns how many were
  // answered. Their events follow on the network's thread.
  std::size_t ResolvePending(std::size_t max = std::numeric_limits<std::size_t>::max());
  std::size_t PendingLoads() const;

  // Blocks until every event owed so far has been delivered.
  void Flush();
  // ResolvePending and Flush.
  std::size_t ResolveAndFlush();

  // Every load the network received since test mode began.
  std::vector<AdLoadRecord> Loads() const;
  AdScreen& Screen();
};

}  // namespace platform::ads

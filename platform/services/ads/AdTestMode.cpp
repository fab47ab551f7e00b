/*
 * Forwards to the one AdNetwork instance and keeps no state of its own, so the lifetime of the
 * object alone marks where test mode begins and ends.
 */
#include "platform/services/ads/AdTestMode.h"

#include "platform/services/ads/AdNetwork.h"

namespace platform::ads {

AdTestMode::AdTestMode(AdSimulationConfig config) { AdNetwork::Instance().BeginTestMode(config); }
AdTestMode::~AdTestMode() { AdNetwork::Instance().EndTestMode(); }

void AdTestMode::ScriptNext(AdOutcome outcome) { AdNetwork::Instance().Script(std::move(outcome)); }

void AdTestMode::ScriptNext(std::initializer_list<AdOutcome> outcomes) {
  // List order is answer order; each element is copied, since an initializer_list gives only const
  // access.
  for (const auto& o : outcomes) ScriptNext(o);
}

std::size_t AdTestMode::ResolvePending(std::size_t max) { return AdNetwork::Instance().ResolvePending(max); }
std::size_t AdTestMode::PendingLoads() const { return AdNetwork::Instance().PendingCount(); }
void AdTestMode::Flush() { AdNetwork::Instance().Flush(); }

std::size_t AdTestMode::ResolveAndFlush() {
  // Resolving comes first because it creates the events that Flush then waits for.
  std::size_t n = ResolvePending();
  Flush();
  return n;
}

std::vector<AdLoadRecord> AdTestMode::Loads() const { return AdNetwork::Instance().Loads(); }
AdScreen& AdTestMode::Screen() { return AdNetwork::Instance().Screen(); }

}  // namespace platform::ads

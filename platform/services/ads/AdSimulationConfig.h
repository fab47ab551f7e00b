#pragma once
#include <functional>
#include <string>

namespace platform::ads {

// How the simulated network behaves. Defaults: every load fills after half a second
// and a rewarded video runs five seconds.
struct AdSimulationConfig {
  double fillRate = 1.0;        // chance that a load fills, 0..1
  double latencySeconds = 0.5;  // from a load to its loaded or failed event, >= 0
  std::string failMessage = "No fill";
  double videoSeconds = 5.0;    // length of a rewarded video, > 0
  double endCardSeconds = 1.0;  // after the reward, before the video closes itself, >= 0
  std::string rewardType = "coins";
  double rewardAmount = 1;

  // The defaults with what the environment sets: SLEEPOVER_AD_FILL_RATE,
  // SLEEPOVER_AD_LATENCY, SLEEPOVER_AD_VIDEO_SECONDS, SLEEPOVER_AD_FAIL_MESSAGE. An
  // empty variable counts as unset; a bad value writes one line and keeps the default.
  static AdSimulationConfig FromEnvironment();
  // The same, reading variables through lookup (null: unset).
  static AdSimulationConfig FromEnvironment(const std::function<const char*(const char*)>& lookup);

  // A copy in which every out-of-range value is replaced by its default, one log line each.
  AdSimulationConfig Checked() const;
};

}  // namespace platform::ads

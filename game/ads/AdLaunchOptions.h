#pragma once
#include <string>

namespace game {

// What the start of the program may lay over the mediation handler's scene settings:
// the ad network ids (from the environment, then the command line) and the test panel.
// Empty ids leave the scene's values alone.
struct AdLaunchOptions {
  std::string appId;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardedVideoId;
  bool showTestSuite = false;  // true turns the test panel on; false keeps the scene's choice

  // SLEEPOVER_AD_APP_ID, SLEEPOVER_AD_BANNER_ID, SLEEPOVER_AD_INTERSTITIAL_ID,
  // SLEEPOVER_AD_REWARDED_ID; an empty variable counts as unset.
  static AdLaunchOptions FromEnvironment();
  // This, with the non-empty ids of `over` in place of its own (and its panel switch).
  AdLaunchOptions With(const AdLaunchOptions& over) const;

  // The options of this run, which handlers apply when they are created.
  static const AdLaunchOptions& Current();
  static void SetCurrent(AdLaunchOptions options);
};

}  // namespace game

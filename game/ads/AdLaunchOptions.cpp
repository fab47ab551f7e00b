/*
 * Gathers ad settings in layers and keeps one set for the whole process: read the environment, lay
 * further options over it with With, then store the result with SetCurrent before the handlers
 * that read Current are created.
 */
#include "game/ads/AdLaunchOptions.h"

#include <cstdlib>

namespace game {

namespace {

std::string Variable(const char* name) {
  const char* v = std::getenv(name);
  // getenv gives null for an unset variable, which std::string must not be built from.
  return v ? std::string(v) : std::string();
}

AdLaunchOptions& Slot() {
  static AdLaunchOptions current;
  return current;
}

}  // namespace

AdLaunchOptions AdLaunchOptions::FromEnvironment() {
  AdLaunchOptions o;
  o.appId = Variable("SLEEPOVER_AD_APP_ID");
  o.bannerId = Variable("SLEEPOVER_AD_BANNER_ID");
  o.interstitialId = Variable("SLEEPOVER_AD_INTERSTITIAL_ID");
  o.rewardedVideoId = Variable("SLEEPOVER_AD_REWARDED_ID");
  return o;
}

AdLaunchOptions AdLaunchOptions::With(const AdLaunchOptions& over) const {
  AdLaunchOptions o = *this;
  auto take = [](std::string& into, const std::string& from) {
    if (!from.empty()) into = from;
  };
  take(o.appId, over.appId);
  take(o.bannerId, over.bannerId);
  take(o.interstitialId, over.interstitialId);
  take(o.rewardedVideoId, over.rewardedVideoId);
  // Either side can turn the panel on, but `over` cannot turn it off.
  o.showTestSuite = showTestSuite || over.showTestSuite;
  return o;
}

const AdLaunchOptions& AdLaunchOptions::Current() { return Slot(); }

void AdLaunchOptions::SetCurrent(AdLaunchOptions options) { Slot() = std::move(options); }

}  // namespace game

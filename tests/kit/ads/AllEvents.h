#pragma once
// Subscribes one recorder to each of the thirteen advertisement events of an object,
// so a test can tell which events a call raised, in order, with their messages.
#include <string>
#include <vector>

#include "kit/ads/IBannerAdEvents.h"
#include "kit/ads/IInterstitialAdEvents.h"
#include "kit/ads/IRewardedVideoAdEvents.h"
#include "kit/common/KitCallbacks.h"

namespace ads_test {

class AllEvents {
 public:
  template <class T>
  explicit AllEvents(T& source) {
    Listen(source.OnBannerAdLoaded(), "OnBannerAdLoaded");
    Listen(source.OnBannerAdError(), "OnBannerAdError");
    Listen(source.OnInterstitialAdAvailable(), "OnInterstitialAdAvailable");
    Listen(source.OnInterstitialAdShow(), "OnInterstitialAdShow");
    Listen(source.OnInterstitialAdHide(), "OnInterstitialAdHide");
    Listen(source.OnInterstitialAdShowFailed(), "OnInterstitialAdShowFailed");
    Listen(source.OnInterstitialAdFetchFailed(), "OnInterstitialAdFetchFailed");
    Listen(source.OnRewardedVideoAdAvailable(), "OnRewardedVideoAdAvailable");
    Listen(source.OnRewardedVideoAdShow(), "OnRewardedVideoAdShow");
    Listen(source.OnRewardedVideoAdHide(), "OnRewardedVideoAdHide");
    Listen(source.OnRewardedVideoAdShowFailed(), "OnRewardedVideoAdShowFailed");
    Listen(source.OnRewardedVideoAdFetchFailed(), "OnRewardedVideoAdFetchFailed");
    Listen(source.OnRewardedVideoAdResultComplete(), "OnRewardedVideoAdResultComplete");
  }
  AllEvents(const AllEvents&) = delete;
  AllEvents& operator=(const AllEvents&) = delete;

  // "EventName:message" for each raise since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(heard_);
    return out;
  }

 private:
  void Listen(Oskavel::Common::MessageEventSource& event, const std::string& name) {
    event.Subscribe(Oskavel::Common::MessageCallback::Function(
        [this, name](const std::string& message) { heard_.push_back(name + ":" + message); }));
  }

  std::vector<std::string> heard_;
};

}  // namespace ads_test

#pragma once
#include <memory>
#include <string>

#include "platform/services/ads/AdEvent.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdReward.h"

namespace platform::ads {

class AdSlot;

// The network's one rewarded video, shared by the whole process (as real SDKs have
// it). Load it with a request and an ad-unit id, ask whether it is loaded, show it.
// A shown video covers the screen and counts down in real time; the rewarded event
// comes only when the countdown runs out, closed comes in every case (the player
// closing it early gets no reward).
//
// Events: loaded, failed to load (message), opening, started, rewarded (type and
// amount), closed, leaving the application. THEY ARE RAISED ON THE AD NETWORK'S
// THREAD: post to the main thread before touching anything of the game.
class RewardedVideoAd {
 public:
  static RewardedVideoAd& Instance();
  RewardedVideoAd(const RewardedVideoAd&) = delete;
  RewardedVideoAd& operator=(const RewardedVideoAd&) = delete;
  ~RewardedVideoAd();

  // While a load is pending another is ignored; while a video is loaded, loaded is
  // raised again and nothing new is asked for.
  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const;
  // False without a loaded video (no event, a line in the log) or while another ad
  // covers the screen. A video is shown once; load the next one afterwards.
  bool Show();
  // Of the latest load.
  std::string AdUnitId() const;

  AdEvent<>& OnAdLoaded();
  AdEvent<std::string>& OnAdFailedToLoad();
  AdEvent<>& OnAdOpening();
  AdEvent<>& OnAdStarted();
  AdEvent<AdReward>& OnAdRewarded();
  AdEvent<>& OnAdClosed();
  AdEvent<>& OnAdLeavingApplication();

 private:
  friend class AdNetwork;
  RewardedVideoAd();
  void Reset();
  std::shared_ptr<AdSlot> slot_;
};

}  // namespace platform::ads

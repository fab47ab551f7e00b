#pragma once
#include <memory>
#include <string>

#include "platform/services/ads/AdEvent.h"
#include "platform/services/ads/AdRequest.h"

namespace platform::ads {

class AdSlot;

// A full-screen ad shown between screens. Load it, ask whether it is loaded, show it;
// it covers the screen until the player taps its close button. It is shown once: load
// again (or make a new one) for the next showing. Destroying it (the destructor does)
// ends its events.
//
// Events: loaded, failed to load (message), opening, closed, leaving the application.
// THEY ARE RAISED ON THE AD NETWORK'S THREAD: post to the main thread before touching
// anything of the game.
class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  // While a load is pending another is ignored; while loaded, loaded is raised again.
  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  // False without a loaded ad (no event, a line in the log), while another ad covers
  // the screen, or after Destroy.
  bool Show();
  // Once it returns (on any thread but the network's), no listener of this ad runs;
  // a shown ad leaves the screen without a closed event. Work your listeners posted to
  // the main thread before that still runs.
  void Destroy();
  bool IsDestroyed() const;
  const std::string& AdUnitId() const { return adUnitId_; }

  AdEvent<>& OnAdLoaded();
  AdEvent<std::string>& OnAdFailedToLoad();
  AdEvent<>& OnAdOpening();
  AdEvent<>& OnAdClosed();
  AdEvent<>& OnAdLeavingApplication();

 private:
  std::string adUnitId_;
  std::shared_ptr<AdSlot> slot_;
};

}  // namespace platform::ads

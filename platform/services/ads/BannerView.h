#pragma once
#include <memory>
#include <string>

#include "platform/services/ads/AdEvent.h"
#include "platform/services/ads/AdPosition.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdSize.h"

namespace platform::ads {

class AdSlot;

// A banner strip at the top or bottom edge of the screen. It appears when its first
// load fills (and while shown; it starts shown). A later load fetches a new ad: the
// strip keeps the current one meanwhile and also when that load fails; a load still
// pending is replaced, so only the last load answers. Tapping the strip raises
// opening, leaving the application and closed, and opens nothing. Destroying it (the
// destructor does) removes the strip and ends its events.
//
// Events: loaded, failed to load (message), opening, closed, leaving the application.
// THEY ARE RAISED ON THE AD NETWORK'S THREAD: post to the main thread before touching
// anything of the game.
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  // Once it returns (on any thread but the network's), no listener of this banner
  // runs. Work your listeners posted to the main thread before that still runs.
  void Destroy();
  bool IsDestroyed() const;

  const std::string& AdUnitId() const { return adUnitId_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }

  AdEvent<>& OnAdLoaded();
  AdEvent<std::string>& OnAdFailedToLoad();
  AdEvent<>& OnAdOpening();
  AdEvent<>& OnAdClosed();
  AdEvent<>& OnAdLeavingApplication();

 private:
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  std::shared_ptr<AdSlot> slot_;
};

}  // namespace platform::ads

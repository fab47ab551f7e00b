#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/ads/AdEvent.h"
#include "platform/services/ads/AdKind.h"
#include "platform/services/ads/AdOutcome.h"
#include "platform/services/ads/AdRequest.h"
#include "platform/services/ads/AdReward.h"

namespace platform::ads {

// The state of one ad, shared by the caller's ad object, the network's pending work and
// the screen model, so that work still queued for an ad outlives the caller's object
// harmlessly. Internal to the ad network; game code uses BannerView, InterstitialAd
// and RewardedVideoAd.
class AdSlot : public std::enable_shared_from_this<AdSlot> {
 public:
  AdSlot(AdKind kind, std::string adUnitId);
  AdSlot(const AdSlot&) = delete;
  AdSlot& operator=(const AdSlot&) = delete;

  AdKind Kind() const { return kind_; }
  std::string AdUnitId() const;

  AdEvent<> loaded;
  AdEvent<std::string> failedToLoad;
  AdEvent<> opening;
  AdEvent<> started;
  AdEvent<AdReward> rewarded;
  AdEvent<> closed;
  AdEvent<> leftApplication;

  // A banner's new load replaces one still pending (only the last one answers). A
  // full-screen ad's load while one is pending is ignored (the pending one answers),
  // and while it is loaded raises loaded again without asking the network.
  void Load(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const;
  // Full-screen kinds: puts the loaded ad on screen and uses it up; false (with a log
  // line, and no event) when it is not loaded or another ad covers the screen.
  bool Show();
  // Ends every event: once it returns (on any thread but the network's) no listener
  // of this ad runs. A full-screen ad on screen disappears without a closed event.
  void Destroy();
  bool IsDestroyed() const;
  // Back to a fresh ad with no listeners (the shared rewarded video between tests).
  void Reset();

  // Network side.
  bool Awaits(std::uint64_t generation) const;
  void Resolve(std::uint64_t generation, const AdOutcome& outcome);
  void RaiseShown();   // opening, and started for a video
  void RaiseTapped();  // a banner: opening, leaving-the-application, closed
  void RaiseLeftApplication();
  void RaiseRewarded(const AdReward& reward);
  void RaiseClosed();

 private:
  enum class State { Idle, Loading, Loaded };

  const AdKind kind_;
  mutable std::mutex mutex_;
  std::string adUnitId_;
  State state_ = State::Idle;
  std::uint64_t generation_ = 0;
  std::string pendingCaption_;
  std::string caption_;
  bool destroyed_ = false;
};

}  // namespace platform::ads

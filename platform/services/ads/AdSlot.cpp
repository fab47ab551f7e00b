/*
 * Runs one ad through its life: Load moves it from Idle to Loading, Resolve to Loaded or back to
 * Idle, and a successful Show uses it up and returns it to Idle. The network answers through
 * Resolve, and the screen posts the Raise calls for what happens while the ad is up. mutex_ guards
 * the state, but events are raised without it. Destroy ends the ad for good unless Reset revives
 * it.
 */
#include "platform/services/ads/AdSlot.h"

#include "platform/core/Log.h"
#include "platform/services/ads/AdLoadRecord.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdScreen.h"

namespace platform::ads {
namespace {

std::string CaptionFor(const AdRequest& request) { return request.WantsTestAds() ? "Test Ad" : "Ad"; }

std::string Named(AdKind kind, const std::string& adUnitId) {
  return std::string(AdKindName(kind)) + " '" + adUnitId + "'";
}

}  // namespace

AdSlot::AdSlot(AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}

// Returns a copy made under the lock, because Load can replace the id from another thread.
std::string AdSlot::AdUnitId() const {
  std::lock_guard lock(mutex_);
  return adUnitId_;
}

void AdSlot::Load(const AdRequest& request, const std::string& adUnitId) {
  AdNetwork& network = AdNetwork::Instance();
  std::lock_guard lock(mutex_);
  if (destroyed_) {
    Log::Write("Ads: load of a destroyed " + Named(kind_, adUnitId_) + " ignored");
    return;
  }
  if (kind_ != AdKind::Banner && state_ == State::Loading) {
    Log::Write("Ads: " + Named(kind_, adUnitId_) + " is already loading");
    return;
  }
  if (kind_ != AdKind::Banner && state_ == State::Loaded) {
    // Nothing to fetch; answer like a load would, unless it was shown meanwhile.
    network.Post([self = shared_from_this()] {
      if (self->IsLoaded()) self->loaded.Raise();
    });
    return;
  }
  if (adUnitId.empty()) Log::Write("Ads: " + std::string(AdKindName(kind_)) + " loads with an empty ad-unit id");
  adUnitId_ = adUnitId;
  state_ = State::Loading;
  // Held apart until the fill, so a banner being reloaded keeps the caption of the ad it still
  // shows.
  pendingCaption_ = CaptionFor(request);
  // The number ties an answer to its load. If a banner loads twice, as 1 and then 2, the answer to
  // 1 no longer matches generation_ and Resolve drops it.
  network.StartLoad(shared_from_this(), ++generation_, AdLoadRecord{kind_, adUnitId_, request});
}

bool AdSlot::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Loaded && !destroyed_;
}

bool AdSlot::Show() {
  AdNetwork& network = AdNetwork::Instance();
  // A copy taken at show time: the video length, end card and reward of an ad on screen stay fixed
  // even if the configuration changes.
  const AdSimulationConfig config = network.Config();
  std::lock_guard lock(mutex_);
  if (destroyed_) {
    Log::Write("Ads: show of a destroyed " + Named(kind_, adUnitId_) + " ignored");
    return false;
  }
  if (state_ != State::Loaded) {
    Log::Write("Ads: " + Named(kind_, adUnitId_) + " is not loaded; show ignored");
    return false;
  }
  AdScreen::Shown shown;
  shown.slot = shared_from_this();
  shown.kind = kind_;
  shown.caption = caption_;
  shown.adUnitId = adUnitId_;
  shown.secondsLeft = config.videoSeconds;
  shown.endCardLeft = config.endCardSeconds;
  shown.reward = {config.rewardType, config.rewardAmount};
  // A refusal leaves the state at Loaded, so the same ad can be shown later without a new load.
  if (!network.Screen().Present(std::move(shown))) {
    Log::Write("Ads: another ad covers the screen; show of " + Named(kind_, adUnitId_) + " ignored");
    return false;
  }
  state_ = State::Idle;  // an ad is shown once
  return true;
}

void AdSlot::Destroy() {
  // Sealed before anything else: once the ad reads as destroyed, no listener starts.
  loaded.Seal();
  failedToLoad.Seal();
  opening.Seal();
  started.Seal();
  rewarded.Seal();
  closed.Seal();
  leftApplication.Seal();
  {
    std::lock_guard lock(mutex_);
    destroyed_ = true;
    state_ = State::Idle;
  }
  AdNetwork::Instance().Screen().Forget(this);
  // Waits with mutex_ released: a listener still running may call back into this slot, and holding
  // the lock here would leave each waiting for the other.
  loaded.AwaitIdle();
  failedToLoad.AwaitIdle();
  opening.AwaitIdle();
  started.AwaitIdle();
  rewarded.AwaitIdle();
  closed.AwaitIdle();
  leftApplication.AwaitIdle();
}

bool AdSlot::IsDestroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

void AdSlot::Reset() {
  {
    std::lock_guard lock(mutex_);
    destroyed_ = false;
    state_ = State::Idle;
    // The counter moves on and does not restart at zero; after a restart, a late answer to an old
    // load 1 could pass for the answer to a new load 1.
    ++generation_;
    caption_.clear();
    pendingCaption_.clear();
  }
  AdNetwork::Instance().Screen().Forget(this);
  loaded.Clear();
  failedToLoad.Clear();
  opening.Clear();
  started.Clear();
  rewarded.Clear();
  closed.Clear();
  leftApplication.Clear();
}

bool AdSlot::Awaits(std::uint64_t generation) const {
  std::lock_guard lock(mutex_);
  return !destroyed_ && state_ == State::Loading && generation == generation_;
}

void AdSlot::Resolve(std::uint64_t generation, const AdOutcome& outcome) {
  {
    std::lock_guard lock(mutex_);
    // Makes the same test as Awaits, but under the lock that also covers the state change, since a
    // Load, Destroy or Reset may come between the two calls.
    if (destroyed_ || state_ != State::Loading || generation != generation_) return;
    if (outcome.IsFill()) {
      state_ = State::Loaded;
      caption_ = pendingCaption_;
      if (kind_ == AdKind::Banner) AdNetwork::Instance().Screen().BannerFilled(this, caption_);
    } else {
      state_ = State::Idle;
    }
  }
  // Raised after the lock is released, so that a listener can call Load, Show or IsLoaded on this
  // ad; std::mutex cannot be locked twice by one thread.
  if (outcome.IsFill()) loaded.Raise();
  else failedToLoad.Raise(outcome.Message());
}

// Reads kind_ without the lock, which is fine because it is const.
void AdSlot::RaiseShown() {
  opening.Raise();
  if (kind_ == AdKind::RewardedVideo) started.Raise();
}

void AdSlot::RaiseTapped() {
  opening.Raise();
  leftApplication.Raise();
  closed.Raise();
}

void AdSlot::RaiseLeftApplication() { leftApplication.Raise(); }
void AdSlot::RaiseRewarded(const AdReward& reward) { rewarded.Raise(reward); }
void AdSlot::RaiseClosed() { closed.Raise(); }

}  // namespace platform::ads

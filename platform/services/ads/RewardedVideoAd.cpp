/*
 * Gives the process-wide rewarded video its interface over a single AdSlot, while the object
 * itself belongs to AdNetwork. The private constructor and Reset leave creating and clearing it to
 * that friend class.
 */
#include "platform/services/ads/RewardedVideoAd.h"

#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdSlot.h"

namespace platform::ads {

RewardedVideoAd& RewardedVideoAd::Instance() { return AdNetwork::Instance().SharedVideo(); }

// No ad unit is fixed here, unlike the other ad kinds: the id comes with each LoadAd call, so
// AdUnitId asks the slot for it.
RewardedVideoAd::RewardedVideoAd() : slot_(std::make_shared<AdSlot>(AdKind::RewardedVideo, std::string())) {}
RewardedVideoAd::~RewardedVideoAd() = default;

void RewardedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) { slot_->Load(request, adUnitId); }
bool RewardedVideoAd::IsLoaded() const { return slot_->IsLoaded(); }
bool RewardedVideoAd::Show() { return slot_->Show(); }
std::string RewardedVideoAd::AdUnitId() const { return slot_->AdUnitId(); }
// Works on the existing slot rather than replacing it, so slot_ stays the same object.
void RewardedVideoAd::Reset() { slot_->Reset(); }

AdEvent<>& RewardedVideoAd::OnAdLoaded() { return slot_->loaded; }
AdEvent<std::string>& RewardedVideoAd::OnAdFailedToLoad() { return slot_->failedToLoad; }
AdEvent<>& RewardedVideoAd::OnAdOpening() { return slot_->opening; }
AdEvent<>& RewardedVideoAd::OnAdStarted() { return slot_->started; }
AdEvent<AdReward>& RewardedVideoAd::OnAdRewarded() { return slot_->rewarded; }
AdEvent<>& RewardedVideoAd::OnAdClosed() { return slot_->closed; }
AdEvent<>& RewardedVideoAd::OnAdLeavingApplication() { return slot_->leftApplication; }

}  // namespace platform::ads

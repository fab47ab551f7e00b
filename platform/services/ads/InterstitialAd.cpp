/*
 * Passes loading, showing and destruction to one AdSlot of the interstitial kind, whose event
 * members it hands out by reference for listeners to join.
 */
#include "platform/services/ads/InterstitialAd.h"

#include "platform/services/ads/AdSlot.h"

namespace platform::ads {

InterstitialAd::InterstitialAd(std::string adUnitId)
    : adUnitId_(std::move(adUnitId)), slot_(std::make_shared<AdSlot>(AdKind::Interstitial, adUnitId_)) {}

InterstitialAd::~InterstitialAd() { Destroy(); }

// Every load asks for the unit id given at construction, which has no setter.
void InterstitialAd::LoadAd(const AdRequest& request) { slot_->Load(request, adUnitId_); }
bool InterstitialAd::IsLoaded() const { return slot_->IsLoaded(); }
bool InterstitialAd::Show() { return slot_->Show(); }
void InterstitialAd::Destroy() { slot_->Destroy(); }
bool InterstitialAd::IsDestroyed() const { return slot_->IsDestroyed(); }

AdEvent<>& InterstitialAd::OnAdLoaded() { return slot_->loaded; }
AdEvent<std::string>& InterstitialAd::OnAdFailedToLoad() { return slot_->failedToLoad; }
AdEvent<>& InterstitialAd::OnAdOpening() { return slot_->opening; }
AdEvent<>& InterstitialAd::OnAdClosed() { return slot_->closed; }
AdEvent<>& InterstitialAd::OnAdLeavingApplication() { return slot_->leftApplication; }

}  // namespace platform::ads

/*
 * Joins a banner's slot, which does the loading and holds the events, to the ad screen, which
 * places the strip and shows or hides it. The constructor registers the slot with the screen, and
 * Show and Hide later name the strip by that slot's address.
 */
#include "platform/services/ads/BannerView.h"

#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdSlot.h"

namespace platform::ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position),
      slot_(std::make_shared<AdSlot>(AdKind::Banner, adUnitId_)) {
  // Uses the members, as the parameter has been moved from. The slot's own initialiser does so too
  // and relies on adUnitId_ being declared before slot_.
  AdNetwork::Instance().Screen().PlaceBanner(slot_, size_, position_, adUnitId_);
}

// Also runs after an explicit Destroy, so the slot can be told twice.
BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest& request) { slot_->Load(request, adUnitId_); }

void BannerView::Show() { AdNetwork::Instance().Screen().SetBannerVisible(slot_.get(), true); }

void BannerView::Hide() { AdNetwork::Instance().Screen().SetBannerVisible(slot_.get(), false); }

void BannerView::Destroy() { slot_->Destroy(); }
bool BannerView::IsDestroyed() const { return slot_->IsDestroyed(); }

AdEvent<>& BannerView::OnAdLoaded() { return slot_->loaded; }
AdEvent<std::string>& BannerView::OnAdFailedToLoad() { return slot_->failedToLoad; }
AdEvent<>& BannerView::OnAdOpening() { return slot_->opening; }
AdEvent<>& BannerView::OnAdClosed() { return slot_->closed; }
AdEvent<>& BannerView::OnAdLeavingApplication() { return slot_->leftApplication; }

}  // namespace platform::ads

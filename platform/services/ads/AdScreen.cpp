/*
 * Keeps the banners and the one full-screen ad on screen, and turns taps and elapsed time into ad
 * events. Slots put their ads in through PlaceBanner, BannerFilled and Present; the renderer reads
 * a copy through State, while Tap and Advance change or remove what is shown. One mutex guards it
 * all, and the methods ending in Locked expect it to be held already. Events are posted to the
 * network and not raised here, so no listener runs under the lock.
 */
#include "platform/services/ads/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/services/ads/AdNetwork.h"
#include "platform/services/ads/AdSlot.h"

namespace platform::ads {
namespace {

// Countdowns summed from 1/60 s frames land a hair off zero.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

AdScreenState AdScreen::State() const {
  std::lock_guard lock(mutex_);
  AdScreenState state;
  state.layoutWidth = WidthLocked();
  state.layoutHeight = HeightLocked();
  for (const Banner& b : banners_) {
    if (!b.visible || !b.hasAd) continue;
    state.banners.push_back({BannerRectLocked(b), b.position, kBannerPicture, b.caption, b.adUnitId});
  }
  if (shown_) {
    AdOverlay o;
    o.kind = shown_->kind;
    o.area = {0, 0, WidthLocked(), HeightLocked()};
    o.closeButton = CloseButtonLocked();
    o.picture = shown_->kind == AdKind::RewardedVideo ? kVideoPicture : kInterstitialPicture;
    o.caption = shown_->caption;
    o.adUnitId = shown_->adUnitId;
    // A nearly finished countdown can dip a hair below zero, so the renderer gets it clamped.
    o.secondsLeft = shown_->kind == AdKind::RewardedVideo ? std::max(0.0, shown_->secondsLeft) : 0;
    o.finished = shown_->finished;
    state.overlay = std::move(o);
  }
  return state;
}

bool AdScreen::CoversScreen() const {
  std::lock_guard lock(mutex_);
  return shown_.has_value();
}

bool AdScreen::Tap(float x, float y) {
  AdNetwork& network = AdNetwork::Instance();
  std::lock_guard lock(mutex_);
  if (shown_) {
    // This copy keeps the slot for the posted event, since reset() drops the pointer held in
    // shown_. Closing a video before its end forfeits the reward, because Advance grants it only
    // while the video is up.
    auto slot = shown_->slot;
    if (CloseButtonLocked().Contains(x, y)) {
      shown_.reset();
      network.Post([slot] { slot->RaiseClosed(); });
    } else {
      network.Post([slot] { slot->RaiseLeftApplication(); });
    }
    return true;
  }
  // Later banners lie on top.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    if (!it->visible || !it->hasAd || !BannerRectLocked(*it).Contains(x, y)) continue;
    network.Post([slot = it->slot] { slot->RaiseTapped(); });
    return true;
  }
  return false;
}

void AdScreen::Advance(double realSeconds) {
  // Written as a negated test so that NaN is turned away along with zero and negative steps.
  if (!(realSeconds > 0)) return;
  AdNetwork& network = AdNetwork::Instance();
  std::lock_guard lock(mutex_);
  if (!shown_ || shown_->kind != AdKind::RewardedVideo) return;
  Shown& s = *shown_;
  double left = realSeconds;
  if (!s.finished) {
    s.secondsLeft -= left;
    if (s.secondsLeft > kTimeEpsilon) return;
    // Time past the end carries into the end card: with 0.5 s left, a 0.75 s step gives
    // secondsLeft -0.25, so left is 0.25 and a 1 s end card drops to 0.75. A long step can finish
    // both in one call, and the reward is still posted before the close.
    left = -s.secondsLeft;  // what this step has beyond the end of the video
    s.secondsLeft = 0;
    s.finished = true;
    network.Post([slot = s.slot, reward = s.reward] { slot->RaiseRewarded(reward); });
  }
  s.endCardLeft -= left;
  if (s.endCardLeft > kTimeEpsilon) return;
  network.Post([slot = s.slot] { slot->RaiseClosed(); });
  shown_.reset();
}

void AdScreen::SetScreenAspect(float aspect) {
  // TabletLocked divides by aspect_ without a check and relies on this test to keep it positive
  // and finite.
  if (!(aspect > 0) || !std::isfinite(aspect)) return;
  std::lock_guard lock(mutex_);
  aspect_ = aspect;
}

float AdScreen::LayoutWidth() const {
  std::lock_guard lock(mutex_);
  return WidthLocked();
}

float AdScreen::SmartBannerHeight() const {
  std::lock_guard lock(mutex_);
  return BannerHeightLocked();
}

bool AdScreen::IsTablet() const {
  std::lock_guard lock(mutex_);
  return TabletLocked();
}

void AdScreen::PlaceBanner(std::shared_ptr<AdSlot> slot, AdSize size, AdPosition position, std::string adUnitId) {
  std::lock_guard lock(mutex_);
  Banner b;
  b.slot = std::move(slot);
  b.size = size;
  b.position = position;
  b.adUnitId = std::move(adUnitId);
  banners_.push_back(std::move(b));
}

// A failed reload makes no call here, so a banner that filled earlier keeps showing its old ad and
// caption.
void AdScreen::BannerFilled(const AdSlot* slot, std::string caption) {
  std::lock_guard lock(mutex_);
  for (Banner& b : banners_)
    if (b.slot.get() == slot) {
      b.hasAd = true;
      b.caption = std::move(caption);
      return;  // each banner view places its own slot once
    }
}

// Visibility is kept apart from hasAd: a banner hidden before its ad arrives stays hidden once
// filled.
void AdScreen::SetBannerVisible(const AdSlot* slot, bool visible) {
  std::lock_guard lock(mutex_);
  for (Banner& b : banners_)
    if (b.slot.get() == slot) b.visible = visible;
}

// Testing and setting shown_ under one lock lets just one of two simultaneous shows win.
// AdSlot::Show calls this with the slot's own mutex held, so the order is slot first, then screen;
// locking a slot from in here would risk a deadlock.
bool AdScreen::Present(Shown shown) {
  AdNetwork& network = AdNetwork::Instance();
  std::lock_guard lock(mutex_);
  if (shown_) return false;
  shown_ = std::move(shown);
  // Posted under the lock, so that a close tapped at once follows the opening.
  network.Post([slot = shown_->slot] { slot->RaiseShown(); });
  return true;
}

void AdScreen::Forget(const AdSlot* slot) {
  std::lock_guard lock(mutex_);
  if (shown_ && shown_->slot.get() == slot) shown_.reset();
  std::erase_if(banners_, [&](const Banner& b) { return b.slot.get() == slot; });
}

void AdScreen::Clear() {
  std::lock_guard lock(mutex_);
  banners_.clear();
  shown_.reset();
}

// Uses the longer side over the shorter, so turning the device does not change the class: 4:3 and
// 3:4 both give 1.33 and a height of 90, while 16:9 gives 1.78 and 50.
float AdScreen::SmartBannerHeightFor(float aspect) {
  if (aspect <= 0) return kPhoneBannerHeight;
  const float longSide = std::max(aspect, 1.0f / aspect);
  return longSide < kTabletAspectBelow ? kTabletBannerHeight : kPhoneBannerHeight;
}

// The game's layout: 720 high from 16:9 on, 1280 wide below it (the canvas's rule).
float AdScreen::LayoutHeightFor(float aspect) {
  return aspect > 0 && aspect < 16.0f / 9.0f ? 1280.0f / aspect : kLayoutHeight;
}

// At 4:3 the layout is 1280 wide and 960 high; at 2:1 it is 1440 wide and 720 high.
float AdScreen::LayoutWidthFor(float aspect) {
  return aspect > 0 && aspect < 16.0f / 9.0f ? 1280.0f : kLayoutHeight * aspect;
}

float AdScreen::BannerHeightLocked() const { return SmartBannerHeightFor(aspect_); }

bool AdScreen::TabletLocked() const {
  float longSide = std::max(aspect_, 1.0f / aspect_);
  return longSide < kTabletAspectBelow;
}

// Centres the banner and caps its width at the screen's. A 320 x 50 banner on the 1280 x 720
// layout gets x = 480, with y = 0 at the bottom or 670 at the top, as y grows upwards.
Rect AdScreen::BannerRectLocked(const Banner& b) const {
  const float screenWidth = WidthLocked();
  float width = b.size.IsSmart() ? screenWidth : std::min(b.size.Width(), screenWidth);
  float height = b.size.IsSmart() ? BannerHeightLocked() : b.size.Height();
  float x = (screenWidth - width) / 2;
  float y = b.position == AdPosition::Bottom ? 0 : HeightLocked() - height;
  return {x, y, width, height};
}

Rect AdScreen::CloseButtonLocked() const {
  // On the 1280 x 720 layout this puts the button's lower left corner at (1168, 608).
  return {WidthLocked() - kCloseButtonMargin - kCloseButtonSize, HeightLocked() - kCloseButtonMargin - kCloseButtonSize,
          kCloseButtonSize, kCloseButtonSize};
}

}  // namespace platform::ads

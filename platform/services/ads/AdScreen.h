#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/services/ads/AdKind.h"
#include "platform/services/ads/AdPosition.h"
#include "platform/services/ads/AdReward.h"
#include "platform/services/ads/AdScreenState.h"
#include "platform/services/ads/AdSize.h"

namespace platform::ads {

class AdSlot;

// What the ads show, as a model for the renderer and the input layer. Coordinates are
// layout units with the origin at the bottom left of the screen, the game canvas's: 720
// high and 720 * aspect wide from 16:9 on (1280 at 16:9), 1280 wide and 1280 / aspect
// high on narrower screens (960 at 4:3).
//
// Every call is safe from any thread; the renderer and the input layer call from the
// main thread. Events that taps and the countdown cause are raised on the network's
// thread, like all ad events.
class AdScreen {
 public:
  static constexpr float kLayoutHeight = 720;
  static constexpr float kCloseButtonSize = 96;
  static constexpr float kCloseButtonMargin = 16;
  // Smart banners are 50 high on phones and 90 on tablets; a screen narrower than
  // 1.7 : 1 (16:10, 3:2, 4:3) counts as a tablet.
  static constexpr float kPhoneBannerHeight = 50;
  static constexpr float kTabletBannerHeight = 90;
  static constexpr float kTabletAspectBelow = 1.7f;
  // Smart banner height and the layout's height on a screen of this aspect.
  static float SmartBannerHeightFor(float aspect);
  static float LayoutHeightFor(float aspect);
  static float LayoutWidthFor(float aspect);
  static constexpr const char* kBannerPicture = "ad_banner";
  static constexpr const char* kInterstitialPicture = "ad_interstitial";
  static constexpr const char* kVideoPicture = "ad_video";

  AdScreen(const AdScreen&) = delete;
  AdScreen& operator=(const AdScreen&) = delete;

  AdScreenState State() const;
  // True while a full-screen ad is shown: block every touch beneath it.
  bool CoversScreen() const;

  // A touch at a layout point. Returns true if an ad took it (the game must then
  // ignore it): always while a full-screen ad is shown, and on a banner. The close
  // button closes the ad; a touch on an ad's body raises leaving-the-application and
  // opens nothing (a banner raises opening, leaving-the-application and closed).
  bool Tap(float x, float y);

  // Counts a shown rewarded video down by real (unscaled) seconds. At zero the reward
  // is granted; the video closes itself after its end card.
  void Advance(double realSeconds);

  // Width / height of the screen; the engine hook keeps it in step with the camera.
  void SetScreenAspect(float aspect);
  float LayoutWidth() const;
  float SmartBannerHeight() const;
  bool IsTablet() const;

 private:
  friend class AdSlot;
  friend class AdNetwork;
  friend class BannerView;

  AdScreen() = default;  // the network's one

  struct Banner {
    std::shared_ptr<AdSlot> slot;
    AdSize size = AdSize::SmartBanner();
    AdPosition position = AdPosition::Bottom;
    std::string adUnitId;
    bool visible = true;
    bool hasAd = false;
    std::string caption;
  };
  struct Shown {
    std::shared_ptr<AdSlot> slot;
    AdKind kind = AdKind::Interstitial;
    std::string caption;
    std::string adUnitId;
    double secondsLeft = 0;
    double endCardLeft = 0;
    bool finished = false;
    AdReward reward;
  };

  void PlaceBanner(std::shared_ptr<AdSlot> slot, AdSize size, AdPosition position, std::string adUnitId);
  void BannerFilled(const AdSlot* slot, std::string caption);
  void SetBannerVisible(const AdSlot* slot, bool visible);
  // Puts a full-screen ad up and raises its opening (and started) events; false if
  // another one is up already.
  bool Present(Shown shown);
  // The ad is destroyed: it leaves the screen without events.
  void Forget(const AdSlot* slot);
  void Clear();

  float WidthLocked() const { return LayoutWidthFor(aspect_); }
  float HeightLocked() const { return LayoutHeightFor(aspect_); }
  float BannerHeightLocked() const;
  bool TabletLocked() const;
  Rect BannerRectLocked(const Banner& b) const;
  Rect CloseButtonLocked() const;

  mutable std::mutex mutex_;
  float aspect_ = 16.0f / 9.0f;
  std::vector<Banner> banners_;
  std::optional<Shown> shown_;
};

}  // namespace platform::ads

#pragma once

namespace platform::ads {

// A banner's size in layout units (of the 1280 x 720 layout). The smart size has no
// fixed numbers: it spans the full screen width and its height is chosen for the
// screen when the banner is drawn (see AdScreen::SmartBannerHeight).
class AdSize {
 public:
  constexpr AdSize(float width, float height) : width_(width), height_(height) {}

  static constexpr AdSize Banner() { return {320, 50}; }
  static constexpr AdSize LargeBanner() { return {320, 100}; }
  static constexpr AdSize MediumRectangle() { return {300, 250}; }
  static constexpr AdSize Leaderboard() { return {728, 90}; }
  static constexpr AdSize SmartBanner() { return AdSize(); }

  constexpr bool IsSmart() const { return smart_; }
  // Zero for the smart size.
  constexpr float Width() const { return width_; }
  constexpr float Height() const { return height_; }
  constexpr bool operator==(const AdSize&) const = default;

 private:
  constexpr AdSize() : smart_(true) {}
  float width_ = 0, height_ = 0;
  bool smart_ = false;
};

}  // namespace platform::ads

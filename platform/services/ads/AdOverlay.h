#pragma once
#include <string>

#include "platform/math/Rect.h"
#include "platform/services/ads/AdKind.h"

namespace platform::ads {

// A full-screen ad as the player sees it. It covers the whole screen: touches go to it
// and to nothing beneath.
struct AdOverlay {
  AdKind kind = AdKind::Interstitial;
  Rect area;            // the whole screen, layout units, origin at the bottom left
  Rect closeButton;     // top right corner, 96 x 96
  std::string picture;  // placeholder sprite name
  std::string caption;  // "Ad", or "Test Ad" for a test request
  std::string adUnitId;
  // Rewarded video only: real seconds left until the reward (show it rounded up), and
  // whether it has run out (the reward is granted; the video is about to close).
  double secondsLeft = 0;
  bool finished = false;
};

}  // namespace platform::ads

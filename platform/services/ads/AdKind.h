/*
 * Tells three ad formats apart and names them for log lines, with "ad" as the fallback for other
 * values.
 */
#pragma once

namespace platform::ads {

enum class AdKind { Banner, Interstitial, RewardedVideo };

// Lower-case name for log lines.
constexpr const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::RewardedVideo:
      return "rewarded video";
  }
  return "ad";
}

}  // namespace platform::ads

#pragma once
#include <string>

#include "platform/reflect/SceneEvent.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A relay for rewarded-video results that carry an ad tag: each entry point writes its
// diagnostic line and raises one of three events the scene wires to its own objects.
class VideoAdsManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<VideoAdsManager>& t);

  void ShowRewardedAd();
  void RewardedVideoAdResultComplete(std::string adTag);
  void RewardedVideoAdResultIncomplete(std::string adTag);
  void RewardedVideoAdAvailable(std::string adTag);
  void RewardedVideoAdFetchFailed(std::string adTag);
  void RewardedVideoAdShowFailed(std::string adTag);

  platform::SceneEvent OnComplete;
  platform::SceneEvent OnNotReady;
  platform::SceneEvent OnAvailable;
};

}  // namespace game

#pragma once
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/reflect/SceneEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class ParticleSystem;
}  // namespace platform

namespace game {

class SettingsManager;

// A row of reward objects, each locked under its own reward button until the player has
// watched a rewarded video for it. The whole row is stored as one text of "0" and "1"
// characters (one per reward, in button order) under the key in rewardName, so unlocks
// survive restarts. A tapped locked button offers a video (adPop1) or says that none is
// ready (adPop2); after the reward the button vanishes in a particle burst and its
// object becomes usable.
class RewardManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<RewardManager>& t);
  void Start() override;
  // Plays a burst held back while a full-screen ad covered the screen.
  void Update() override;

  // Bound by the scene.
  void rewardAdClick(platform::SceneObject rew);
  void closeAndPlayAd();
  void checkReward();
  void videoAvailable(std::string tag);
  // The pop-ups' close and ok buttons.
  void closePopups();
  // The reward callback handed to the gateway.
  void onVideoComplete();

  // Entry points carrying an ad tag; each writes its diagnostic line.
  void ShowRewardedAd();
  void RewardedVideoAdResultComplete(std::string adTag);
  void RewardedVideoAdResultIncomplete(std::string adTag);
  void RewardedVideoAdAvailable(std::string adTag);
  void RewardedVideoAdFetchFailed(std::string adTag);
  void RewardedVideoAdShowFailed(std::string adTag);

  // The stored text made exactly rewardLength characters long: an older, shorter one is
  // padded with "0", a longer one keeps its first rewardLength characters.
  static std::string FitToLength(const std::string& text, int length);

  std::vector<platform::SceneObject> rewardBtns;
  std::vector<platform::SceneObject> rewardObjs;
  platform::SceneObject curRewardBtn;
  platform::SceneObject adPop1;
  platform::SceneObject adPop2;
  platform::Ref<platform::ParticleSystem> rewardPart;
  std::string rewardName;
  std::string rewardDefault;
  int rewardLength = 0;
  int curRewardId = 0;
  bool isAvailable = false;
  std::vector<std::string> levelsComplete;
  bool isTesting = false;
  bool resetAll = false;
  bool rewardOnStart = true;
  bool alignWithObj = false;
  platform::Rect BtnOffset;
  // Optional: the scene's sound entry point, for the buttons' click and the reveal.
  platform::Ref<SettingsManager> settingMngr;
  // Raised after a reward has been unlocked.
  platform::SceneEvent onRewardUnlocked;

 private:
  // levelsComplete from the stored text, fitted to the row.
  void ReadStates();
  std::string Where() const;
  void ShowPopup(const platform::SceneObject& popup) const;
  void Click() const;
  void Celebrate();
  bool celebrationDue_ = false;
};

}  // namespace game

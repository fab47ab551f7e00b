#pragma once
#include <map>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Decides whether the loading screen's advertisement step may show the interstitial,
// so that ads come the way a parent would accept: never in the first minutes of play,
// never soon after the last one, never before a level's first entry in Level mode,
// and never over a scene the player is still in (a fake screen, a failed load).
// Allowed requests go to Vesk_MediationHandler::ShowInterstitial.
//
// Lives for the run beside the loading screen (Boot); a copy that a later scene
// brings does nothing. Times come from the engine's local clock; a clock set back
// restarts the wait it falls into.
class InterstitialCap : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<InterstitialCap>& t);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The loading screen's advertisement step.
  void RequestInterstitial(bool afterSceneLoad);
  // Why the next request would be held back, or empty when it would be allowed.
  std::string HoldBackReason(bool afterSceneLoad);

  // The cap's numbers: the only place they are set.
  int quietStartSeconds = 180;
  int secondsBetweenAds = 180;

  static platform::Ref<InterstitialCap> Instance;

 private:
  static long long NowSeconds();
  // Counts each new scene entered while the game is in Level mode.
  void NoteSceneEntry();
  void NoteClock();

  long long playStart_ = 0;
  long long lastShown_ = 0;
  bool shownOnce_ = false;
  int sceneHandle_ = 0;
  std::map<std::string, int> levelModeEntries_;
  bool duplicate_ = false;
};

}  // namespace game

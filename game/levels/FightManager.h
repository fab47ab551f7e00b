#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Sequence.h"

namespace platform {
template <class T>
class TypeBuilder;
class Animator;
class ParticleSystem;
}  // namespace platform

namespace game {

class SettingsManager;

// The pillow fight: characters pop up at random and throw their pillows at the player;
// a tap on one that is up throws the player's decorated pillow back, freezes it for a
// moment, bursts feathers out of it and grows the bar. Ten hits end the level.
// Arrays indexed by character number hold one entry per character, in the same order.
class FightManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<FightManager>& t);
  void Start() override;

  void HeadHitControl(int n);
  void ChooseGaterToAnim();
  void ResetCharPillow(int n);
  void Reset(int n);
  void ResetPlayerPillow(int n);
  void setPlayerPillows();
  void CharPillowAnimStart(int n);
  platform::Sequence EnableMove(int n);
  void levelEnd();

  // The animation relays of character n (AnimControl).
  void CharAnimStart(int n);
  void CharAnimEnd(int n);

  platform::SceneObject moreBtn, hAd, endPos, loader, bar, RunObj;
  std::vector<platform::SceneObject> nextBtn, charBtns, charPillowes, playerPillowes, charPillowPos, parentObj;
  std::vector<platform::Ref<platform::Animator>> charACs;
  std::vector<platform::Ref<platform::ParticleSystem>> charPillowParticls;
  std::vector<platform::Sprite> charPillowesSprs;

  platform::Ref<SettingsManager> settingMngr;
  std::vector<bool> isCharHit = std::vector<bool>(4, false);
  std::vector<bool> isMoving;
  int maxCount = 10;
  int count = 0;
  // Set by the resumption that ends the level; later resumptions leave everything still.
  bool isFinished = false;

 private:
  // A character number from a binding or an event that the arrays do not cover is
  // reported (naming what asked) and ignored.
  bool IsCharacter(int n, const char* what) const;
  platform::Animator* AnimatorOf(int n) const;
};

}  // namespace game

#pragma once
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Animator;
class ParticleSystem;
class ScratchCard;
}  // namespace platform

namespace game {

class SettingsManager;

// The shampoo level's controller: the shower wets the hair, the shampoo raises six
// foam bubbles, the shower rinses them away, a towel dries the hair and a second towel
// goes onto the head. Tools are named "1" to "4" (tool number plus one); only the
// current one can be dragged, and it works while it is within reach of the face.
class ShampControl : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<ShampControl>& t);
  void Start() override;

  void BeginDrag(platform::SceneObject obj);
  void OnDrag();
  void EndDrag();
  void EnableObj(int n);
  // Points at the current tool again once the player has paused.
  void ShowHint();

  platform::Ref<SettingsManager> settingsMngr;
  platform::SceneObject shawer, drop, hair, face, loader, bar, towelObj, towel, hand, shampHit, towel2, sceneNextBtn,
      dressupBody;
  platform::Ref<platform::ParticleSystem> ShampPart;
  std::vector<platform::SceneObject> objs, bubbles, hairs, arrow, faceMask;
  std::vector<platform::Sprite> dressupBodySpr, faceMaskSpr;
  platform::Ref<platform::Animator> eye;
  std::vector<platform::Ref<platform::ScratchCard>> scratchMngr;

  // The chosen character's own hair and eyes: dry and wet hair for hairs[0] and
  // hairs[1], open and closed eyes for eyeImgs[0] and eyeImgs[1], one entry per character.
  std::vector<platform::Sprite> dryHairSprs, wetHairSprs, eyeOpenSprs, eyeCloseSprs;
  std::vector<platform::SceneObject> eyeImgs;

  std::vector<bool> rub;
  int curID = 0;
  int shawerMode = 0;
  float scaleVal = 0;
  float fadeSpeed = 0.005f;
  platform::Vec3 pos;
  platform::SceneObject curObj;

  std::vector<bool> RubFlags() const { return rub; }

  static constexpr int kShower = 0;
  static constexpr int kShampoo = 1;
  static constexpr int kTowel = 2;
  static constexpr int kTowel2 = 3;
  static constexpr float kFaceReach = 3.5f;  // world units from the face
  static constexpr float kFoamReach = 0.5f;  // from the shampoo's working point
  static constexpr float kBubbleGrowTime = 0.5f;
  static constexpr float kHeadReach = 3;  // the second towel's drop onto the hair
  static constexpr float kHintDelay = 4;  // seconds without a touch before the hint

 private:
  bool ToolOk() const;
  bool Done() const;
  void Bar(float p);
  void PutBack();
  void EyesClose();
  void EyesBlink();
  void StepChime();
  void ShowShampPart(bool on);
  void ShowNextButton();
  void DressCharacter();
};

}  // namespace game

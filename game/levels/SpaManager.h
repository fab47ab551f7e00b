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
class Text;
}  // namespace platform

namespace game {

class SettingsManager;

// The spa level: twelve steps on the chosen friend's face, one tool each. Only the
// current step's tool can be dragged and its arrow shows; a tool works while it is
// within reach of the face, the bar fills and the eyes close; when the step is done
// the eyes blink, its layer goes and the next tool is offered. Card steps measure the
// work by how much of a scratch card the tool has rubbed away; they open 0.8 s after
// the step before. Tools carry their kind plus one in their name ("1" is a shower).
class SpaManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<SpaManager>& t);
  void Start() override;

  void beginDrag(platform::SceneObject obj);
  void onDrag();
  void dragDrag();
  void bDragCucumber();
  void dragCucumber();
  void dropCucumber();
  void hideCucumber(platform::SceneObject obj);

  void OnEraseProgress(float progress);
  void activateScratchCard();
  void timer();

  void enableObj(int n);
  void setArrow();
  void EnableScatchs(int n);
  void endLevel();
  float SetRange(float Val, float orgS, float orgE) const;

  // Scene references.
  platform::Ref<SettingsManager> settingmngr;
  std::vector<platform::SceneObject> spaItems, maskItem, sceneNextBtn, pimples, eyeBrow, cucumber, arrow, nextBtn,
      scatchs;
  platform::SceneObject showerD, loader, bar, face, dirt1, dirt2, pHit, pHit2, dummy, timeDisp, arrowCu;
  platform::Ref<platform::Text> timeDispTxt;
  std::vector<platform::Sprite> cucumberSp;
  platform::Ref<platform::Animator> eye;
  platform::Ref<platform::ParticleSystem> streamPart, hairPart;
  std::vector<platform::Ref<platform::ScratchCard>> eraceProg;
  // A burst on the face when a step is done (none: no burst).
  platform::Ref<platform::ParticleSystem> sparkle;

  // Working state.
  platform::SceneObject curObj, curarrow, AD, curScatch;
  int curID = 0;
  int curItem = 0;
  std::vector<bool> rub;
  float scaleVal = 0;
  int hitAmount = 2;
  int showerMode = 0;
  int cCount = 0;
  int hCount = 0;
  int panelCount = 0;
  int arrowID = 0;
  bool isCutting = false;
  platform::Vec3 Pos;
  float scratchProgress = 0;
  float scratchValue = 85;
  float fadeSpeed = 0.005f;
  float sec = 59;
  float min = 4;

  std::vector<bool> Rub() const { return rub; }

  static constexpr float kLastCardValue = 80;
  static constexpr float kPimpleReach = 0.1f;
  static constexpr float kHairReach = 0.3f;
  static constexpr float kSliceReach = 2;
  static constexpr int kSparkleBurst = 24;

 private:
  bool CanRub() const;
  void EyesClose();
  void EyesBlink();
  void ShowBar(float p);
  void ResetBar();
  void PutBack();
  void Sparkle();
  void StopSounds();
  void PlateShows();
  void WorkCard(float endValue);
  void CloseShower(int slot, int mask);

  void T1();
  void T2();
  void T3();
  void T4();
  void T5();
  void T6();
  void T9();
  void S0();
  void S1();
  void S2();
  void S3();
  void PimpleTool();
  void EyebrowTool();
};

}  // namespace game

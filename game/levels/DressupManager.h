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
class ParticleSystem;
}  // namespace platform

namespace game {

class SettingsManager;
class ObjManager;
class VideoAdsManager;

// Dress-up, make-up and room decoration: a model made of parts, a panel of part buttons
// (panel 2) and a panel of the chosen part's props (panel 3, paged or scrolling). A prop
// dragged onto the open part puts its picture there; once every part has one the done
// button shows. `levelMode` ("Dress", "Makeup", "Decor") tells the scenes apart and
// prefixes the stored unlock keys of the props locked behind a rewarded video.
class DressupManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<DressupManager>& t);
  void Start() override;

  // Prop buttons.
  void BeginDrag(platform::SceneObject obj);
  void OnDrag();
  void EndDrag();
  void OnClick(platform::SceneObject obj);
  void LevelFinished();

  // Panels.
  void ShowPanel2Group(int n);
  void ShowPanel2Content(int n);
  void ShowPanel3Content(int n);
  void EnableScroll();
  void Scroll2(platform::SceneObject scrl);
  void Scroll3(platform::SceneObject scrl);
  void ShowPanel3Props(int partID);
  static int ValueCheck(float ft);

  // Locked props.
  void UnlockReward(platform::SceneObject obj);
  void PlayVideoAds();
  void VideoAdAvailable();
  void VideoAdComplete();

  void LevelInitiate();
  void SetModelSprites();
  void SetPanel3PropsSprites(int partID);
  void RewardCheck();
  void DragCheck();
  void InitiateVideoAds();
  void RewardSetup();
  void RewardUnlock(platform::SceneObject rewdBtn);
  void LevelDoneCheck();
  void LevelDone();
  // The hint hand, after a while without a touch: from a prop to the open part, onto
  // the first part button while no part is open, onto the done button at the end.
  void ShowHint();

  static constexpr float kHintDelay = 4;

  platform::Ref<SettingsManager> settingsMngr;
  platform::SceneObject model;
  platform::SceneObject panel2, panel2S, panel3, panel3S;
  platform::SceneObject p2BtnUp, p2BtnDown;
  platform::SceneObject p3BtnUp, p3BtnUpS, p3BtnDown, p3BtnDownS;
  platform::SceneObject panel2G1, panel2G2;
  platform::SceneObject Panel3PropsParent;
  platform::SceneObject doneBtn;
  platform::SceneObject rewardBtnsParent;
  platform::SceneObject videoAdObj;
  platform::SceneObject hAd;
  platform::SceneObject dressupBody, dressupHand;
  platform::SceneObject panel2Content, panel3Content;
  int panel3PropsCount = 0;
  float hitValue = 1;
  std::string levelMode;
  bool isRewardAvailable = false;
  bool isScrollAvailable = false;
  bool isSpriteSavable = false;
  std::vector<platform::SceneObject> modelParts;
  std::vector<platform::SceneObject> popups;
  std::vector<platform::SceneObject> nextBtn;
  std::vector<platform::SceneObject> modelPartImgs;
  std::vector<std::string> p3Groups;
  std::vector<platform::Ref<platform::ParticleSystem>> particles;
  std::vector<int> rewardIds;
  std::vector<int> rewardChecks;
  std::vector<int> nonDragableIds;
  std::vector<platform::Sprite> modelPropsSpr;
  std::vector<platform::Sprite> panel3PropsSpr;
  std::vector<platform::Sprite> dressupBodySpr, dressupHandSpr;
  platform::SceneObject hintHand;
  platform::SceneObject hintFirst;

  int noOfPartCompleted = 0;
  int P3PropsCount = 0;
  int p3ContentPropsCount = 0;
  int curP3GID = 0;
  int curPartID = 0;
  int curItemCount = 0;
  int rewardBtnCount = 0;
  platform::Vec3 startPos;
  bool isVideoAdAvailable = false;
  bool scrollable = false;
  platform::SceneObject curObj;
  platform::SceneObject curRewardBtn;
  std::vector<platform::SceneObject> rewardBtns;
  std::vector<bool> isPartsCompleted;
  std::vector<platform::SceneObject> panel3PropsImg;
  platform::Ref<VideoAdsManager> videoAdsMngr;

  // Read-only view for tools and tests.
  std::vector<bool> PartsCompleted() const { return isPartsCompleted; }

 private:
  ObjManager* Record(const platform::SceneObject& obj, const char* what) const;
  platform::SceneObject PropsParent() const;
  platform::SceneObject Image(const platform::SceneObject& part) const;
  void PlayParticle(std::size_t n, const platform::SceneObject& at);
  static void ScrollButtons(float v, const platform::SceneObject& up, const platform::SceneObject& down);
  int PageDigits() const;
  int DigitAt(int page) const;
  std::string RewardKey(std::size_t j) const { return levelMode + std::to_string(j); }
  void RestartHint(bool again = true);
  bool finished_ = false;

  ObjManager* curObjMngr = nullptr;
  ObjManager* objMngr = nullptr;
};

}  // namespace game

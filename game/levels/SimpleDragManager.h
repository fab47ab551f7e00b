#pragma once
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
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

// One drag-and-place step on a panel: pieces are dragged from a tray onto black
// silhouettes. A runner wearing the piece's picture follows the finger while the piece
// waits, invisible, in the tray. Plain pieces are named by their number ("0".."9"),
// grouped ones "group-index" ("2-5"); any piece of a group fits any free slot of it.
// In "Pin" mode a slot takes the piece's picture. The filling drop instead stuffs
// `model`, which swells through three pictures per cloth pattern.
class SimpleDragManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<SimpleDragManager>& t);
  void Start() override;

  void StartDrag();
  void BeginDrag(platform::SceneObject obj);
  void Drag();
  void EndDrag();
  void GroupEndDrag();
  void PillowEndDrag();
  void CloseAndGoNext();
  void hideThisObj();
  void HitActivity();
  void EndCheck();
  void EndLevelActivity();

  static constexpr int kGroups = 4;
  static constexpr int kStagesPerPattern = 3;
  static constexpr int kStuffingPieces = 9;

  platform::Ref<SettingsManager> settingMngr;
  platform::SceneObject hand, runObj, closeBtn, dragObjsParent, model;
  std::vector<platform::Sprite> modelSprs;
  platform::Ref<platform::ParticleSystem> rewP;
  float hitValue = 1;
  std::string stepMode;
  std::vector<platform::SceneObject> endObjs, group0EndObjs, group1EndObjs, group2EndObjs, group3EndObjs;
  platform::SceneEvent OnComplete;

  std::vector<platform::SceneObject> dragObjs;
  std::vector<bool> isGroup0ObjPlaced, isGroup1ObjPlaced, isGroup2ObjPlaced, isGroup3ObjPlaced;
  int curId = 0;
  int curGId = 0;
  int count = 0;
  int pillowId = 0;
  int pillowCount = 0;
  int cCount = 0;
  int dragObjsCount = 0;
  float dist = 0;
  platform::Sprite curSpr;
  platform::SceneObject curObj;
  std::vector<platform::SceneObject> curGroupEndObjs;
  std::vector<bool> isCurGroupObjPlaced;

  // Read-only views of the flags for tools and tests.
  std::vector<bool> Group0Flags() const { return isGroup0ObjPlaced; }
  std::vector<bool> Group1Flags() const { return isGroup1ObjPlaced; }
  std::vector<bool> Group2Flags() const { return isGroup2ObjPlaced; }
  std::vector<bool> Group3Flags() const { return isGroup3ObjPlaced; }
  std::vector<bool> CurFlags() const { return isCurGroupObjPlaced; }

 private:
  std::vector<platform::SceneObject>& GroupSlots(int g);
  std::vector<bool>& GroupFlags(int g);
  void Sparkle(const platform::SceneObject& at);
  void BackToTray();
  int TargetCount() const;
};

}  // namespace game

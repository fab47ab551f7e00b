#pragma once
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

class SettingsManager;

// The sewing table's controller: the scissors cut the four sides, the iron smooths
// the wrinkles, and after the pins the needle stitches the sides; the fill panel opens
// after the third stitch and the fourth one finishes the pillow. Tools are named by
// their number: "0" scissors, "1" iron, "2" needle.
class CutttingControl : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<CutttingControl>& t);

  void BeginDrag(platform::SceneObject obj);
  void OnDrag();
  void EndDrag();
  void activateNeedle();
  void ResetObj();
  void DoObjAnim();
  void swapPillow();

  platform::Ref<SettingsManager> settingMngr;
  platform::SceneObject centerPiece, scissor, nedil, ironBox, dummyLine, loader, bar, hand, pinPanel, pin, pinPoint,
      FillPanel, finalPillow, PinsFull, nextBtn, wrinkle;
  std::vector<platform::SceneObject> pieces, lines, objAnims, nedilAnims, cutArrows, sticharrows;

  int curId = 0;
  int lineCount = 0;
  float dist = 0;
  float sclVal = 0;
  platform::Vec3 startPos;
  platform::SceneObject curObj;
  bool isHide = false;
  bool isFilled = false;

  static constexpr int kScissors = 0;
  static constexpr int kIron = 1;
  static constexpr int kNeedle = 2;
  static constexpr float kDropRadius = 3;  // world units from the side's arrow
  static constexpr float kIronReach = 5;   // world units from the scissors' place
  static constexpr float kIronStep = 0.005f;

 private:
  // The four sides of each tool are done (drops of it count no more).
  bool cuttingDone_ = false;
  bool stitchingDone_ = false;
  platform::SceneObject Side(const std::vector<platform::SceneObject>& of) const;
  void ShowNextButton();
};

}  // namespace game

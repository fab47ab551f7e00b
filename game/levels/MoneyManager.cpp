/*
 * Lays out the stored sum as draggable pieces and tracks how many are still loose. Start calls
 * GenerateCorrency, which fills pieces and sets coinCount. OnDrag moves a piece with the pointer,
 * and HitTest decides at the drop whether it snaps to the place chosen by its record's myGroup or
 * glides back to myStartPos. A landing turns the piece's dragging off and lowers coinCount; the
 * landing that brings it to zero shows the next button.
 */
#include "game/levels/MoneyManager.h"

#include <string>

#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/ObjManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Tweens.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/settings/StoredSettings.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

using platform::SceneObject;
using platform::Vec3;
using EM = ExtensionMethods;

void MoneyManager::Reflect(platform::TypeBuilder<MoneyManager>& t) {
  t.Field("myCamera", &MoneyManager::myCamera)
      .Field("moneyObj", &MoneyManager::moneyObj)
      .Field("nextBtn", &MoneyManager::nextBtn)
      .Field("flowerP", &MoneyManager::flowerP)
      .Field("parentObj", &MoneyManager::parentObj)
      .Field("partcle", &MoneyManager::partcle)
      .Field("moneyies", &MoneyManager::moneyies)
      .Field("moeneySprs", &MoneyManager::moeneySprs)
      .Field("rsVals", &MoneyManager::rsVals)
      .Field("coinCount", &MoneyManager::coinCount)
      .ReadOnly("pieces", &MoneyManager::Pieces)
      .Op("GenerateCorrency", &MoneyManager::GenerateCorrency)
      .Op("OnDrag", &MoneyManager::OnDrag)
      .Op("HitTest", &MoneyManager::HitTest)
      .Op("Check", &MoneyManager::Check);
}

void MoneyManager::Start() { GenerateCorrency(); }

void MoneyManager::GenerateCorrency() {
  const int total = platform::StoredSettings::GetInt("Money", kDefaultMoney);
  if (!moneyObj || !parentObj) {
    platform::Log::Write("MoneyManager: no template piece or no parent for the pieces; no money laid out");
    coinCount = 0;
    return;
  }
  pieces = CommonManager::GenerateMoney(total, moneyObj, moeneySprs, rsVals, parentObj, 100);
  // Numbered names, so that scripts and tools can point at one piece.
  for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i].SetName("Money" + std::to_string(i));
  coinCount = static_cast<int>(pieces.size());
}

// Reads the state from the CanvasGroup's interactable flag. OnDrag and HitTest both ask here
// first, so a landed piece is neither moved again nor counted twice. A piece without a CanvasGroup
// counts as still loose.
bool MoneyManager::Landed(const SceneObject& obj) {
  auto* group = obj.GetComponent<platform::CanvasGroup>();
  return group && !group->interactable;
}

void MoneyManager::OnDrag(SceneObject obj) {
  if (!obj || Landed(obj)) return;
  // A piece caught while it glides back follows the finger, not the glide.
  platform::Tweens::Stop(obj);
  if (myCamera) {
    // The mouse position is a screen point while the transform takes world coordinates, so the
    // camera has to convert it.
    Vec3 p = platform::Input::MousePosition();
    obj.GetTransform().SetPosition(myCamera->ScreenToWorldPoint({p.x, p.y, 100}));
  } else {
    EM::getMousePosition(obj);
  }
  obj.SetAsLastSibling();
}

void MoneyManager::HitTest(SceneObject obj) {
  if (!obj || Landed(obj)) return;
  auto* record = obj.GetComponent<ObjManager>();
  if (!record) {
    platform::Log::Write("MoneyManager.HitTest: '" + obj.Name() + "' has no ObjManager; ignored");
    return;
  }
  objMngr = record;
  const int group = record->myGroup;
  SceneObject target;
  // A group outside moneyies leaves target empty, which skips the landing below and sends the
  // piece back.
  if (group >= 0 && group < static_cast<int>(moneyies.size())) target = moneyies[static_cast<std::size_t>(group)];
  if (!target) {
    platform::Log::Write("MoneyManager.HitTest: '" + obj.Name() + "' belongs to place " + std::to_string(group) +
                         ", but there are " + std::to_string(moneyies.size()) + " places; it goes back");
  }

  // The comparison is strict: a drop at distance 0.9 lands, one at exactly 1.0 goes back.
  if (target && EM::getDistance(target, obj) < kHitDistance) {
    // A glide still running would carry the piece away from its place after the snap.
    platform::Tweens::Stop(obj);
    EM::SetPosition(obj, target);
    EM::EnableDrag(obj, false);
    if (partcle) {
      EM::SetPosition(partcle->Object(), obj);
      partcle->Emit(kSparkleParticles);
    }
    --coinCount;
    if (coinCount == 0) {
      platform::Log::Write("Finished");
      ShowNextButton();
      if (flowerP) flowerP.SetActive(true);
    }
    return;
  }

  // Back to where the piece was laid out, wherever the drag began.
  const SceneObject parent = obj.Parent();
  // myStartPos is local to the parent, so it is converted at the moment of the drop and stays
  // right even if the parent has moved. Without a parent it is used as a world position.
  const Vec3 home = parent ? parent.GetTransform().TransformPoint(record->myStartPos) : record->myStartPos;
  platform::Tweens::MoveTo(obj, home, kReturnSeconds, platform::Curve::Linear);
}

void MoneyManager::ShowNextButton() {
  if (!nextBtn) return;
  nextBtn.SetActive(true);
  // The holder carries the Story button first and the Level button second; only the
  // one of the current mode leads on.
  auto buttons = nextBtn.Children();
  // With fewer than two children there is no pair to choose from, and the holder is shown as it
  // is.
  if (buttons.size() < 2) return;
  buttons[0].SetActive(CommonManager::GameMode == "Story");
  buttons[1].SetActive(CommonManager::GameMode == "Level");
}

void MoneyManager::Check() { platform::Log::Write("ClickCheck"); }

}  // namespace game

/*
 * Runs a pillow-making level by drag and drop: four sides are cut, the cloth is ironed, the pin
 * panel opens, and four sides are stitched. BeginDrag notes the tool, OnDrag does the ironing, and
 * EndDrag tests a drop of scissors or needle. A hit starts DoObjAnim, and ResetObj follows 2 s
 * later to close that side and open the next. Cutting and stitching share lineCount, which runs
 * from 0 to 3 in each round, so the order of its changes matters throughout.
 */
#include "game/levels/CutttingControl.h"

#include <charconv>
#include <string>

#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game {

using platform::SceneObject;
using platform::Vec3;
using EM = ExtensionMethods;

namespace {

void Show(const SceneObject& o, bool on) {
  if (o) o.SetActive(on);
}

// The whole name must be a number: "2" gives 2, while "2a", an empty name or a number too large
// for an int gives -1.
int ToolNumber(const std::string& name) {
  int n = -1;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec != std::errc() || end != name.data() + name.size()) return -1;
  return n;
}

}  // namespace

void CutttingControl::Reflect(platform::TypeBuilder<CutttingControl>& t) {
  t.Field("settingMngr", &CutttingControl::settingMngr)
      .Field("centerPiece", &CutttingControl::centerPiece)
      .Field("scissor", &CutttingControl::scissor)
      .Field("nedil", &CutttingControl::nedil)
      .Field("ironBox", &CutttingControl::ironBox)
      .Field("dummyLine", &CutttingControl::dummyLine)
      .Field("loader", &CutttingControl::loader)
      .Field("bar", &CutttingControl::bar)
      .Field("hand", &CutttingControl::hand)
      .Field("pinPanel", &CutttingControl::pinPanel)
      .Field("pin", &CutttingControl::pin)
      .Field("pinPoint", &CutttingControl::pinPoint)
      .Field("FillPanel", &CutttingControl::FillPanel)
      .Field("finalPillow", &CutttingControl::finalPillow)
      .Field("PinsFull", &CutttingControl::PinsFull)
      .Field("nextBtn", &CutttingControl::nextBtn)
      .Field("wrinkle", &CutttingControl::wrinkle)
      .Field("pieces", &CutttingControl::pieces)
      .Field("lines", &CutttingControl::lines)
      .Field("objAnims", &CutttingControl::objAnims)
      .Field("nedilAnims", &CutttingControl::nedilAnims)
      .Field("cutArrows", &CutttingControl::cutArrows)
      .Field("sticharrows", &CutttingControl::sticharrows)
      .Field("curId", &CutttingControl::curId)
      .Field("lineCount", &CutttingControl::lineCount)
      .Field("dist", &CutttingControl::dist)
      .Field("sclVal", &CutttingControl::sclVal)
      .Field("startPos", &CutttingControl::startPos)
      .Field("curObj", &CutttingControl::curObj)
      .Field("isHide", &CutttingControl::isHide)
      .Field("isFilled", &CutttingControl::isFilled)
      .Op("BeginDrag", &CutttingControl::BeginDrag)
      .Op("OnDrag", &CutttingControl::OnDrag)
      .Op("EndDrag", &CutttingControl::EndDrag)
      .Op("activateNeedle", &CutttingControl::activateNeedle)
      .Op("ResetObj", &CutttingControl::ResetObj)
      .Op("DoObjAnim", &CutttingControl::DoObjAnim)
      .Op("swapPillow", &CutttingControl::swapPillow);
}

// Picks the entry for the current side. A list that is too short gives an empty object, which Show
// and the callers' own tests skip.
SceneObject CutttingControl::Side(const std::vector<SceneObject>& of) const {
  if (lineCount < 0 || lineCount >= static_cast<int>(of.size())) return {};
  return of[static_cast<std::size_t>(lineCount)];
}

void CutttingControl::BeginDrag(SceneObject obj) {
  if (hand) EM::HideHand(hand);
  if (!obj) return;
  curObj = obj;
  startPos = EM::GetPosition(obj);
  curId = ToolNumber(obj.Name());
}

void CutttingControl::OnDrag() {
  if (!curObj) return;
  EM::getMousePosition(curObj);
  if (curId != kIron) return;
  // The iron is measured against the scissors object, so the place of that object decides where
  // ironing counts.
  dist = EM::getDistance(curObj, scissor);
  // Once the ironing is done the same drag may go on; nothing more may show.
  if (dist >= kIronReach || isHide) return;

  // Progress goes by drag events within reach, not by time: holding the iron still adds nothing
  // unless events keep coming. The sum, the bar and the wrinkle's alpha move by the same step.
  sclVal += kIronStep;
  loader.SetActive(true);
  EM::SetScale(bar, EM::GetScale(bar).x + kIronStep, 1, 1);
  EM::setAlpha(wrinkle, EM::getAlpha(wrinkle) - kIronStep);

  if (sclVal >= 1) {
    isHide = true;
    loader.SetActive(false);
    EM::SetScale(bar, 0, 1, 1);
    // curObj stays set although the iron is hidden, so EndDrag still puts it back at startPos.
    curObj.SetActive(false);
    wrinkle.SetActive(false);
    EM::VisibleObj(pinPanel, true);
    EM::arrowhandAnim(hand, pin, pinPoint, 1.5f);
  }
}

void CutttingControl::EndDrag() {
  if (!curObj) return;
  // Stays empty for the iron and for other numbers, whose drop then just returns the object to its
  // start.
  SceneObject target;
  if (curId == kScissors) target = Side(cutArrows);
  else if (curId == kNeedle) target = Side(sticharrows);
  // No drop counts while a side is still being finished, nor with a tool whose four sides
  // are done (scissors shrinking away after the last cut must not start the cutting over).
  // This rests on the controller's own state, not on how the scene shows its arrows.
  const bool done = (curId == kScissors && cuttingDone_) || (curId == kNeedle && stitchingDone_);
  if (target && !done && !IsInvoking("ResetObj")) {
    dist = EM::getDistance(curObj, target);
    if (dist < kDropRadius) {
      curObj.SetActive(false);
      DoObjAnim();
    }
  }
  // Runs for a hit and a miss alike. After a hit the tool is already hidden, so it goes back
  // unseen and ResetObj shows it there.
  EM::SetPosition(curObj, startPos);
}

void CutttingControl::DoObjAnim() {
  if (curId == kNeedle) {
    Show(Side(sticharrows), false);
    Show(Side(nedilAnims), true);
    Show(Side(lines), true);
  } else if (curId == kScissors) {
    if (settingMngr) settingMngr->PlayParticleSnd(7);
    Show(Side(cutArrows), false);
    Show(Side(objAnims), true);
  }
  // The wait gives the side's animation its time on screen; while it is pending, EndDrag accepts
  // no further drop.
  Invoke("ResetObj", 2);
}

void CutttingControl::ResetObj() {
  if (settingMngr) settingMngr->StopSounds();
  Show(curObj, true);

  if (curId == kNeedle) {
    // Must come before the increment, because Side reads lineCount and has to find the side just
    // stitched.
    Show(Side(nedilAnims), false);
    ++lineCount;
    // After the fourth side the count goes from 3 to 4 and back to 0, so the test for 3 further
    // down does not match.
    if (lineCount > 3) {
      EM::popUp(nedil, 1, 0, 1);
      lineCount = 0;
      stitchingDone_ = true;
      swapPillow();
    } else {
      Show(Side(sticharrows), true);
    }
    // The count is already raised here, so 3 means that three sides are stitched and the last is
    // still open for the filling.
    if (lineCount == 3 && !isFilled) {
      isFilled = true;
      EM::VisibleObj(FillPanel, true);
    }
  } else if (curId == kScissors) {
    Show(Side(objAnims), false);
    if (SceneObject strip = Side(pieces)) {
      EM::FadeTo(strip, 1, 0, 1);
      static constexpr float kAway[4][2] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
      // The cut strip moves 10 units outward as it fades: side 0 goes from x 50 to 60, side 2 from
      // x 50 to 40. The range test guards the four-row table.
      if (auto* rt = strip.GetComponent<platform::RectTransform>(); rt && lineCount >= 0 && lineCount < 4) {
        auto p = rt->AnchoredPosition();
        rt->SetAnchoredPosition({p.x + kAway[lineCount][0], p.y + kAway[lineCount][1]});
      }
    }
    // Tested before the increment, so 3 means the fourth cut here, unlike in the needle branch.
    if (lineCount == 3) {
      Show(dummyLine, false);
      EM::popUp(scissor, 1, 0, 1);
      ironBox.SetActive(true);
      EM::popUp(ironBox, 0, 1, 1);
    }
    ++lineCount;
    if (lineCount > 3) {
      // Stitching uses the same counter and must begin at side 0; cuttingDone_ now holds what the
      // count no longer tells.
      lineCount = 0;
      cuttingDone_ = true;
    } else {
      Show(Side(cutArrows), true);
    }
  }
}

void CutttingControl::activateNeedle() {
  nedil.SetActive(true);
  EM::popUp(nedil, 0, 1, 1);
  // The hand points from the needle to the first side's arrow, and the hint is left out when the
  // list is empty.
  if (!sticharrows.empty()) EM::arrowhandAnim(hand, nedil, sticharrows[0], 1.5f);
}

// Called by ResetObj after the fourth stitch, and also registered as an operation.
void CutttingControl::swapPillow() {
  Show(PinsFull, false);
  Show(finalPillow, true);
  Show(centerPiece, false);
  ShowNextButton();
}

void CutttingControl::ShowNextButton() {
  if (!nextBtn) return;
  nextBtn.SetActive(true);
  // The holder carries the Story button first and the Level button second; only the
  // one of the current mode leads on.
  auto buttons = nextBtn.Children();
  // With fewer than two children the holder is shown as it is, with no choice by mode.
  if (buttons.size() < 2) return;
  // A mode other than these two hides both buttons.
  buttons[0].SetActive(CommonManager::GameMode == "Story");
  buttons[1].SetActive(CommonManager::GameMode == "Level");
}

}  // namespace game

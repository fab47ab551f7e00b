/*
 * Runs puzzles in which pieces are dragged from a tray to their targets. StartDrag lays out a
 * round, BeginDrag reads the target from the piece's name and dresses runObj as the piece, and
 * Drag moves runObj. One of three methods then ends the drag: EndDrag for a single target,
 * GroupEndDrag for a free slot in a group, PillowEndDrag for stuffing the pillow. The first two
 * count through EndCheck until all targets are met, while the pillow keeps its own counters.
 * OnComplete reports the finish.
 */
#include "game/levels/SimpleDragManager.h"

#include <charconv>
#include <string_view>

#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "platform/core/Log.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/settings/StoredSettings.h"

namespace game {

using platform::SceneObject;
using EM = ExtensionMethods;

namespace {

// The whole text must be a number. On false, out may still have been changed: "3x" writes 3 and
// then fails, so callers have to replace the value.
bool ParseInt(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

// The placed flags are exposed read-only, so they change through the drag methods alone.
// "CloseAndGoNext" and "hideThisObj" are also the strings given to Invoke.
void SimpleDragManager::Reflect(platform::TypeBuilder<SimpleDragManager>& t) {
  t.Field("settingMngr", &SimpleDragManager::settingMngr)
      .Field("hand", &SimpleDragManager::hand)
      .Field("runObj", &SimpleDragManager::runObj)
      .Field("closeBtn", &SimpleDragManager::closeBtn)
      .Field("dragObjsParent", &SimpleDragManager::dragObjsParent)
      .Field("model", &SimpleDragManager::model)
      .Field("modelSprs", &SimpleDragManager::modelSprs)
      .Field("rewP", &SimpleDragManager::rewP)
      .Field("hitValue", &SimpleDragManager::hitValue)
      .Field("stepMode", &SimpleDragManager::stepMode)
      .Field("endObjs", &SimpleDragManager::endObjs)
      .Field("group0EndObjs", &SimpleDragManager::group0EndObjs)
      .Field("group1EndObjs", &SimpleDragManager::group1EndObjs)
      .Field("group2EndObjs", &SimpleDragManager::group2EndObjs)
      .Field("group3EndObjs", &SimpleDragManager::group3EndObjs)
      .Field("OnComplete", &SimpleDragManager::OnComplete)
      .Field("dragObjs", &SimpleDragManager::dragObjs)
      .ReadOnly("isGroup0ObjPlaced", &SimpleDragManager::Group0Flags)
      .ReadOnly("isGroup1ObjPlaced", &SimpleDragManager::Group1Flags)
      .ReadOnly("isGroup2ObjPlaced", &SimpleDragManager::Group2Flags)
      .ReadOnly("isGroup3ObjPlaced", &SimpleDragManager::Group3Flags)
      .ReadOnly("isCurGroupObjPlaced", &SimpleDragManager::CurFlags)
      .Field("curId", &SimpleDragManager::curId)
      .Field("curGId", &SimpleDragManager::curGId)
      .Field("count", &SimpleDragManager::count)
      .Field("pillowId", &SimpleDragManager::pillowId)
      .Field("pillowCount", &SimpleDragManager::pillowCount)
      .Field("cCount", &SimpleDragManager::cCount)
      .Field("dragObjsCount", &SimpleDragManager::dragObjsCount)
      .Field("dist", &SimpleDragManager::dist)
      .Field("curSpr", &SimpleDragManager::curSpr)
      .Field("curObj", &SimpleDragManager::curObj)
      .Field("curGroupEndObjs", &SimpleDragManager::curGroupEndObjs)
      .Op("StartDrag", &SimpleDragManager::StartDrag)
      .Op("BeginDrag", &SimpleDragManager::BeginDrag)
      .Op("Drag", &SimpleDragManager::Drag)
      .Op("EndDrag", &SimpleDragManager::EndDrag)
      .Op("GroupEndDrag", &SimpleDragManager::GroupEndDrag)
      .Op("PillowEndDrag", &SimpleDragManager::PillowEndDrag)
      .Op("CloseAndGoNext", &SimpleDragManager::CloseAndGoNext)
      .Op("hideThisObj", &SimpleDragManager::hideThisObj)
      .Op("HitActivity", &SimpleDragManager::HitActivity)
      .Op("EndCheck", &SimpleDragManager::EndCheck)
      .Op("EndLevelActivity", &SimpleDragManager::EndLevelActivity);
}

// Returns the list itself, not a copy. Any g other than 0, 1 or 2 lands on group 3, so a number
// from a piece's name must be range-checked first.
std::vector<SceneObject>& SimpleDragManager::GroupSlots(int g) {
  switch (g) {
    case 0:
      return group0EndObjs;
    case 1:
      return group1EndObjs;
    case 2:
      return group2EndObjs;
    default:
      return group3EndObjs;
  }
}

// Flag i belongs to slot i of GroupSlots(g), and changes made through the reference are kept. The
// same fallback to group 3 applies.
std::vector<bool>& SimpleDragManager::GroupFlags(int g) {
  switch (g) {
    case 0:
      return isGroup0ObjPlaced;
    case 1:
      return isGroup1ObjPlaced;
    case 2:
      return isGroup2ObjPlaced;
    default:
      return isGroup3ObjPlaced;
  }
}

void SimpleDragManager::Start() {
  // Sizes each flag list to its slots, with nothing placed yet.
  for (int g = 0; g < kGroups; ++g) GroupFlags(g).assign(GroupSlots(g).size(), false);
  if (dragObjsParent) {
    dragObjsCount = dragObjsParent.ChildCount();
    EM::getObjectsFromGroup(dragObjs, dragObjsParent);
  }
}

// Plain targets and group slots share one total: two targets and groups of 3, 0, 0 and 1 slots
// make 6.
int SimpleDragManager::TargetCount() const {
  return static_cast<int>(endObjs.size() + group0EndObjs.size() + group1EndObjs.size() + group2EndObjs.size() +
                          group3EndObjs.size());
}

void SimpleDragManager::StartDrag() {
  // A round may have been closed by deactivating the object or by making it invisible, so both are
  // undone here.
  Object().SetActive(true);
  EM::VisibleObj(Object(), true);
  for (const auto& piece : dragObjs) {
    if (!piece) continue;
    // Reverses both ways a piece leaves the tray: HitActivity deactivates it, and BeginDrag makes
    // it transparent.
    piece.SetActive(true);
    EM::setAlpha(piece, 1);
  }
  for (const auto& target : endObjs)
    if (target) EM::SetBlack(target);
  for (int g = 0; g < kGroups; ++g) {
    for (const auto& slot : GroupSlots(g))
      if (slot) EM::SetBlack(slot);
    // The flags are cleared along with the tint, or slots filled last round would refuse pieces in
    // this one.
    GroupFlags(g).assign(GroupSlots(g).size(), false);
  }
}

void SimpleDragManager::BeginDrag(SceneObject obj) {
  if (hand) EM::HideHand(hand);
  if (!obj) return;
  curObj = obj;
  // The piece stays in its place, transparent, while runObj is dragged; a miss therefore needs no
  // move back, just its alpha.
  EM::setAlpha(curObj, 0);
  curSpr = EM::GetSprite(curObj);

  const std::string& name = curObj.Name();
  // Emptied for every drag, so a plain piece does not inherit the slots of the group piece before
  // it.
  curGroupEndObjs.clear();
  isCurGroupObjPlaced.clear();
  if (name.size() == 1) {
    // A one-character name is an index into endObjs: "3" means endObjs[3]. Anything but a digit
    // gives -1, which EndDrag treats as a miss.
    if (!ParseInt(name, curId)) curId = -1;
  } else {
    // "group-index"; a name that does not read so has no slots to go to.
    auto dash = name.find('-');
    // "2-5" gives group 2 and index 5. If either part fails to parse, g goes back to -1, because
    // ParseInt may have left a partial value in it.
    int g = -1, i = -1;
    if (dash == std::string::npos || !ParseInt(std::string_view(name).substr(0, dash), g) ||
        !ParseInt(std::string_view(name).substr(dash + 1), i))
      g = -1;
    curGId = g;
    curId = i;
    if (g >= 0 && g < kGroups) {
      // These are copies of the group's lists, which is why GroupEndDrag writes a placement to the
      // group's own flags as well.
      curGroupEndObjs = GroupSlots(g);
      isCurGroupObjPlaced = GroupFlags(g);
    }
  }

  if (!runObj) return;
  // Rotation, scale and sprite are all taken over before runObj is shown, so it does not appear in
  // the last piece's shape.
  EM::SetRotation(runObj, curObj);
  EM::SetScale(runObj, curObj);
  EM::SetSprite(runObj, curSpr, 100);
  runObj.SetActive(true);
}

void SimpleDragManager::Drag() {
  if (runObj) EM::getMousePosition(runObj);
}

// The piece stays out of the tray until the next StartDrag.
void SimpleDragManager::HitActivity() {
  if (curObj) curObj.SetActive(false);
}

void SimpleDragManager::BackToTray() {
  if (curObj) EM::setAlpha(curObj, 1);
}

// This just moves the effect; EndCheck or PillowEndDrag starts it, so it has to be called before
// them.
void SimpleDragManager::Sparkle(const SceneObject& at) {
  if (rewP && at) EM::SetPosition(rewP->Object(), at);
}

void SimpleDragManager::EndDrag() {
  SceneObject target;
  // A curId outside endObjs leaves target empty, and the piece goes back to the tray.
  if (curId >= 0 && curId < static_cast<int>(endObjs.size())) target = endObjs[static_cast<std::size_t>(curId)];
  if (curObj && target) {
    dist = EM::getDistance(runObj, target);
    // The distance must be strictly below hitValue; a drop at exactly that distance is a miss.
    if (dist < hitValue) {
      HitActivity();
      EM::SetWhite(target);
      Sparkle(target);
      EndCheck();
    } else {
      BackToTray();
    }
  } else {
    BackToTray();
  }
  // Hidden on a hit and on a miss alike, after its position has been measured.
  if (runObj) runObj.SetActive(false);
}

void SimpleDragManager::GroupEndDrag() {
  bool placed = false;
  // Takes the first free slot in list order that is within reach, not the nearest one. With slots
  // 0 and 1 both in reach and 0 filled, the piece goes to 1. The index in the piece's name plays
  // no part here.
  for (std::size_t i = 0; curObj && i < curGroupEndObjs.size(); ++i) {
    const SceneObject& slot = curGroupEndObjs[i];
    if (!slot) continue;
    dist = EM::getDistance(runObj, slot);
    if (!(dist < hitValue) || (i < isCurGroupObjPlaced.size() && isCurGroupObjPlaced[i])) continue;

    if (i < isCurGroupObjPlaced.size()) isCurGroupObjPlaced[i] = true;
    if (curGId >= 0 && curGId < kGroups) {
      auto& own = GroupFlags(curGId);
      // The next BeginDrag copies its flags from this list, so without this write the slot would
      // count as free again.
      if (i < own.size()) own[i] = true;
    }
    HitActivity();
    if (stepMode == "Pin") {
      // In "Pin" mode the slot takes on the piece's picture; in other modes it keeps its own and
      // merely loses the black tint.
      EM::SetSprite(slot, curSpr, 100);
      slot.SetActive(true);
      // A slot tinted as a silhouette shows the placed pin in its own colours.
      EM::SetWhite(slot);
    } else {
      EM::SetWhite(slot);
    }
    Sparkle(slot);
    EndCheck();
    placed = true;
    // One piece fills one slot, even when several are in reach.
    break;
  }
  if (!placed) BackToTray();
  if (runObj) runObj.SetActive(false);
}

void SimpleDragManager::EndCheck() {
  if (rewP) rewP->Play();
  if (settingMngr) settingMngr->RevealSnd();
  ++count;
  // count includes the piece just placed, so with 6 targets the sixth hit passes this line.
  if (count < TargetCount()) return;
  if (stepMode == "Pin") {
    // "Pin" mode hides the board and reports at once, while the other modes wait a moment in
    // EndLevelActivity.
    EM::VisibleObj(Object(), false);
    OnComplete.Invoke();
  } else {
    count = 0;
    EndLevelActivity();
  }
}

// The delay leaves the finished picture on screen before CloseAndGoNext shuts it.
void SimpleDragManager::EndLevelActivity() { Invoke("CloseAndGoNext", 1); }

void SimpleDragManager::CloseAndGoNext() {
  platform::Log::Write("Visi balse");
  // Deactivated before OnComplete fires, so a listener that calls StartDrag has its reactivation
  // last.
  Object().SetActive(false);
  OnComplete.Invoke();
  if (closeBtn) closeBtn.SetActive(false);
}

void SimpleDragManager::PillowEndDrag() {
  pillowId = platform::StoredSettings::GetInt("PillowId", 0);
  // With no piece or no model the distance is set to hitValue, which the strict test below turns
  // into a miss.
  dist = curObj && model ? EM::getDistance(runObj, model) : hitValue;
  if (!(dist < hitValue)) {
    BackToTray();
    if (runObj) runObj.SetActive(false);
    return;
  }
  ++count;
  HitActivity();
  Sparkle(model);
  if (rewP) rewP->Play();
  if (settingMngr) settingMngr->RevealSnd();

  // Every third piece brings the next picture, so pieces 1 and 2 change nothing visible on the
  // model. Here count is the place within the current three, not the total.
  if (count == 3) {
    // Past the last stage the pillow keeps its picture rather than wearing the next
    // pattern's first one.
    int index = cCount + kStagesPerPattern * pillowId;
    // modelSprs holds the stages pattern after pattern: pillowId 2 with cCount 1 picks the second
    // picture of the third pattern. The range check covers a stored id with no pictures.
    if (cCount < kStagesPerPattern && index >= 0 && index < static_cast<int>(modelSprs.size()))
      EM::SetSprite(model, modelSprs[static_cast<std::size_t>(index)], 100);
    count = 0;
    // Goes up even when no picture was set, so the stage follows the number of pieces and not the
    // pictures found.
    ++cCount;
    platform::Log::Write("Count: " + std::to_string(count));
  }
  ++pillowCount;
  // pillowCount is the running total, not reset with count. OnComplete fires at once, and the
  // board is hidden a moment later.
  if (pillowCount >= kStuffingPieces) {
    Invoke("hideThisObj", 1);
    OnComplete.Invoke();
  }
  if (runObj) runObj.SetActive(false);
}

// Makes the board invisible without deactivating it; StartDrag makes it visible again.
void SimpleDragManager::hideThisObj() { EM::VisibleObj(Object(), false); }

}  // namespace game

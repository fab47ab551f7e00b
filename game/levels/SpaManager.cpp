/*
 * Runs the spa steps as a chain driven by drag events: beginDrag reads the tool's kind into curID,
 * onDrag moves the tool and adds up progress, and a completion routine closes the step and calls
 * enableObj for the next. curItem decides whether that next step opens at once or through
 * activateScratchCard after a delay. Card progress arrives separately through OnEraseProgress, so
 * the card completions clear scratchProgress before another card opens. The cucumber step has its
 * own handlers and a countdown, and the last tool ends in endLevel.
 */
#include "game/levels/SpaManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <variant>

#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "game/core/tempVar.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/scratch/ScratchCard.h"
#include "platform/ui/Text.h"

namespace game {

using platform::SceneObject;
using EM = ExtensionMethods;

namespace {

// Out-of-range indices and missing entries read as no object, so that a short array
// in a scene skips an object instead of reaching past its end.
SceneObject At(const std::vector<SceneObject>& v, int i) {
  if (i < 0 || i >= static_cast<int>(v.size())) return {};
  return v[static_cast<std::size_t>(i)];
}

// Empty objects are skipped here and in the next two helpers, so a result of At can be passed
// straight in.
void Show(const SceneObject& o, bool on) {
  if (o) o.SetActive(on);
}

void Drag(const SceneObject& o, bool on) {
  if (o) EM::EnableDrag(o, on);
}

void Alpha(const SceneObject& o, float a) {
  if (o) EM::setAlpha(o, a);
}

// The number a tool's name gives, minus one; -1 for a name that is not a number.
int ToolKind(const std::string& name) {
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // Parsing stops at the first character that does not fit a number, so the end test is what
  // rejects "2x"; "10" parses whole and gives kind 9.
  if (ec != std::errc() || end != name.data() + name.size()) return -1;
  return n - 1;
}

// Drops the fraction and adds no padding, so 4 minutes and 5 seconds read "4:5" in timer.
std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }

}  // namespace

// "activateScratchCard" and "timer" are also passed as text to Invoke and InvokeRepeating, so keep
// those spellings in step. rub goes out through Rub(), which returns a copy.
void SpaManager::Reflect(platform::TypeBuilder<SpaManager>& t) {
  t.Field("settingmngr", &SpaManager::settingmngr)
      .Field("spaItems", &SpaManager::spaItems)
      .Field("maskItem", &SpaManager::maskItem)
      .Field("sceneNextBtn", &SpaManager::sceneNextBtn)
      .Field("pimples", &SpaManager::pimples)
      .Field("eyeBrow", &SpaManager::eyeBrow)
      .Field("cucumber", &SpaManager::cucumber)
      .Field("arrow", &SpaManager::arrow)
      .Field("nextBtn", &SpaManager::nextBtn)
      .Field("showerD", &SpaManager::showerD)
      .Field("loader", &SpaManager::loader)
      .Field("bar", &SpaManager::bar)
      .Field("face", &SpaManager::face)
      .Field("dirt1", &SpaManager::dirt1)
      .Field("dirt2", &SpaManager::dirt2)
      .Field("pHit", &SpaManager::pHit)
      .Field("pHit2", &SpaManager::pHit2)
      .Field("dummy", &SpaManager::dummy)
      .Field("timeDisp", &SpaManager::timeDisp)
      .Field("timeDispTxt", &SpaManager::timeDispTxt)
      .Field("arrowCu", &SpaManager::arrowCu)
      .Field("cucumberSp", &SpaManager::cucumberSp)
      .Field("eye", &SpaManager::eye)
      .Field("streamPart", &SpaManager::streamPart)
      .Field("hairPart", &SpaManager::hairPart)
      .Field("scatchs", &SpaManager::scatchs)
      .Field("eraceProg", &SpaManager::eraceProg)
      .Field("sparkle", &SpaManager::sparkle)
      .Field("curObj", &SpaManager::curObj)
      .Field("curarrow", &SpaManager::curarrow)
      .Field("AD", &SpaManager::AD)
      .Field("curScatch", &SpaManager::curScatch)
      .Field("curID", &SpaManager::curID)
      .Field("curItem", &SpaManager::curItem)
      .ReadOnly("rub", &SpaManager::Rub)
      .Field("scaleVal", &SpaManager::scaleVal)
      .Field("hitAmount", &SpaManager::hitAmount)
      .Field("showerMode", &SpaManager::showerMode)
      .Field("cCount", &SpaManager::cCount)
      .Field("hCount", &SpaManager::hCount)
      .Field("panelCount", &SpaManager::panelCount)
      .Field("arrowID", &SpaManager::arrowID)
      .Field("isCutting", &SpaManager::isCutting)
      .Field("Pos", &SpaManager::Pos)
      .Field("scratchProgress", &SpaManager::scratchProgress)
      .Field("scratchValue", &SpaManager::scratchValue)
      .Field("fadeSpeed", &SpaManager::fadeSpeed)
      .Field("sec", &SpaManager::sec)
      .Field("min", &SpaManager::min)
      .Op("beginDrag", &SpaManager::beginDrag)
      .Op("onDrag", &SpaManager::onDrag)
      .Op("dragDrag", &SpaManager::dragDrag)
      .Op("bDragCucumber", &SpaManager::bDragCucumber)
      .Op("dragCucumber", &SpaManager::dragCucumber)
      .Op("dropCucumber", &SpaManager::dropCucumber)
      .Op("hideCucumber", &SpaManager::hideCucumber)
      .Op("OnEraseProgress", &SpaManager::OnEraseProgress)
      .Op("activateScratchCard", &SpaManager::activateScratchCard)
      .Op("timer", &SpaManager::timer)
      .Op("enableObj", &SpaManager::enableObj)
      .Op("setArrow", &SpaManager::setArrow)
      .Op("EnableScatchs", &SpaManager::EnableScatchs)
      .Op("endLevel", &SpaManager::endLevel);
}

void SpaManager::Start() {
  // Sized before enableObj(0) raises rub[0]; assigning afterwards would wipe that permission and
  // leave the first tool without effect.
  rub.assign(spaItems.size(), false);
  AD = SceneObject::Find("housead300x250");
  // The panel waits, active, to be found; it belongs to the end only, not over the face.
  Show(AD, false);
  for (auto& reporter : eraceProg) {
    if (!reporter) continue;
    // The gate reads the shared flag at call time: beginDrag raises it, while dragDrag, enableObj
    // and the card completions lower it.
    reporter->SetGate([] { return tempVar::isErase; });
    reporter->onEraseProgress.AddListener([this](const platform::Arg& a) {
      // An argument that holds something other than a float is ignored.
      if (const float* p = std::get_if<float>(&a)) OnEraseProgress(*p);
    });
  }
  showerMode = 0;
  // Must be 0 before the call below, because enableObj picks the immediate or the delayed opening
  // by curItem, not by its argument.
  curItem = 0;
  enableObj(0);
}

// ---------------------------------------------------------------- small pieces

bool SpaManager::CanRub() const {
  // Looks up by tool kind, while enableObj and activateScratchCard raise entries by slot. From
  // slot 4 on the two differ: the tool at slot 4 works as kind 3 and passes because rub[3] was
  // raised when slot 3 opened. A kind of -1 is refused.
  return curID >= 0 && curID < static_cast<int>(rub.size()) && rub[static_cast<std::size_t>(curID)];
}

void SpaManager::EyesClose() {
  if (eye) eye->Play("EyeClose");
}

void SpaManager::EyesBlink() {
  if (eye) eye->Play("EyeBlink");
}

void SpaManager::ShowBar(float p) {
  if (bar) EM::SetScale(bar, p, 1, 1);
}

void SpaManager::ResetBar() { ShowBar(0.01f); }

// Relies on Pos as beginDrag stored it for this curObj; before the first drag curObj is empty and
// nothing moves.
void SpaManager::PutBack() {
  if (curObj) EM::SetPosition(curObj, Pos);
}

void SpaManager::Sparkle() {
  if (!sparkle) return;
  if (face) EM::SetPosition(sparkle->Object(), face);
  sparkle->Emit(kSparkleBurst);
}

void SpaManager::StopSounds() {
  if (settingmngr) settingmngr->StopSounds();
}

// cCount, the slices off the plate, is the sprite index, so it has to be updated before this call.
// A count without a picture leaves the plate as it is.
void SpaManager::PlateShows() {
  if (cCount < 0 || cCount >= static_cast<int>(cucumberSp.size())) return;
  SceneObject plate = At(spaItems, 8);
  if (plate) EM::SetSprite(plate, cucumberSp[static_cast<std::size_t>(cCount)], 100);
}

// Linear position of Val between the two ends, not clamped: SetRange(15, 10, 20) gives 0.5 and
// SetRange(25, 10, 20) gives 1.5. The ends must differ.
float SpaManager::SetRange(float Val, float orgS, float orgE) const { return (Val - orgS) / (orgE - orgS); }

// ---------------------------------------------------------------- steps

void SpaManager::enableObj(int n) {
  // Callers advance curItem first where the next step's kind of opening depends on it. For an
  // immediate step they also set arrowID first, since setArrow runs inside this call; for a card
  // step there is time until the delayed call.
  tempVar::isErase = false;
  switch (curItem) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 10:
    case 11:
      Invoke("activateScratchCard", 0.8f);
      // Carries the slot over to activateScratchCard, and at the same time takes curID away from
      // the tool still being dragged.
      curID = n;
      break;
    default:
      setArrow();
      Drag(At(spaItems, n), true);
      if (n >= 0 && n < static_cast<int>(rub.size())) rub[static_cast<std::size_t>(n)] = true;
      break;
  }
  // Also keeps the loops in PimpleTool and EyebrowTool from finishing the same step twice, as they
  // go on testing scaleVal after the completion returns.
  scaleVal = 0;
}

// Remembers the arrow in curarrow so that beginDrag can hide it once the tool is picked up.
void SpaManager::setArrow() {
  curarrow = At(arrow, arrowID);
  Show(curarrow, true);
  platform::Log::Write(std::to_string(arrowID));
}

// Needs curID and curItem as enableObj left them: curID is the slot to open, curItem selects the
// card.
void SpaManager::activateScratchCard() {
  platform::Log::Write("Activated: " + std::to_string(curID));
  setArrow();
  Drag(At(spaItems, curID), true);
  if (curID >= 0 && curID < static_cast<int>(rub.size())) rub[static_cast<std::size_t>(curID)] = true;
  // The card steps take cards 0 to 6 in step order, so curItem 8 opens card 4. Other steps return
  // before any card is touched.
  int card = -1;
  switch (curItem) {
    case 1:
      card = 0;
      break;
    case 2:
      card = 1;
      break;
    case 3:
      card = 2;
      break;
    case 4:
      card = 3;
      break;
    case 8:
      card = 4;
      break;
    case 10:
      card = 5;
      break;
    case 11:
      card = 6;
      break;
    default:
      return;
  }
  EnableScatchs(card);
  curScatch = At(scatchs, card);
}

void SpaManager::EnableScatchs(int n) {
  // Hiding the whole list first leaves at most one card showing; a negative n hides them all.
  for (const auto& card : scatchs) Show(card, false);
  if (n >= 0) Show(At(scatchs, n), true);
}

void SpaManager::OnEraseProgress(float progress) { scratchProgress = std::nearbyint(progress * 100.0f); }

// ---------------------------------------------------------------- tool drags

void SpaManager::beginDrag(SceneObject obj) {
  Show(curarrow, false);
  tempVar::isErase = true;
  if (!obj) return;
  curID = ToolKind(obj.Name());
  if (curID == 0) {
    // The shower tool itself only turns transparent, and showerD takes its place as the object
    // that moves.
    Show(showerD, true);
    Alpha(obj, 0);
    curObj = showerD;
    if (settingmngr) settingmngr->PlayParticleSnd(2);
  } else {
    curObj = obj;
  }
  if (!curObj) return;
  curObj.SetAsLastSibling();
  // Read before the first move, as this is the place PutBack returns to; for a shower it is
  // showerD's place, not the tool's.
  Pos = EM::GetPosition(curObj);
  Show(loader, true);
  if (curID == 1 || curID == 2 || curID == 6 || curID == 9) {
    if (settingmngr) settingmngr->PlayParticleSnd(4);
  }
  if (curID == 3 && streamPart) streamPart->Object().SetActive(true);
}

void SpaManager::WorkCard(float endValue) {
  EyesClose();
  // Progress 43 of 85 fills the bar to about 0.51.
  scaleVal = scratchProgress / endValue;
  ShowBar(scaleVal);
}

void SpaManager::onDrag() {
  if (!CanRub() || !curObj) return;
  // The tool follows the pointer even out of reach of the face; only the work below depends on the
  // distance.
  EM::getMousePosition(curObj);
  if (!face || !(EM::getDistance(curObj, face) < static_cast<float>(hitAmount))) return;

  // Each row sees curID as the rows before it left it: a finished step that schedules
  // a card step points curID at the next slot, and a later row then runs once.
  if (curID == 1) {
    EyesClose();
    if (dirt1) EM::setAlpha(dirt1, std::max(0.0f, EM::getAlpha(dirt1) - 0.05f));
    scaleVal = scratchProgress / scratchValue;
    ShowBar(scaleVal);
    if (scratchProgress >= scratchValue) T1();
  }
  if (curID == 0) {
    if (showerMode == 0) {
      // Tested before adding, so S0 runs on the call after the bar fills. At 0.005 a call, that
      // takes about 200 calls within reach.
      if (scaleVal >= 1) {
        S0();
      } else {
        scaleVal += fadeSpeed;
        EyesClose();
        // Half of the dirt is left for the next tool: scaleVal 0.4 gives alpha 0.8, a full bar
        // about 0.5, and the curID 1 row then takes off 0.05 a call.
        Alpha(dirt1, 1 - 0.5f * scaleVal);
        ShowBar(scaleVal);
      }
    } else if (showerMode >= 1 && showerMode <= 3) {
      WorkCard(scratchValue);
      if (scratchProgress >= scratchValue) {
        if (showerMode == 1) S1();
        else if (showerMode == 2) S2();
        else S3();
      }
    }
  }
  if (curID == 2) {
    scaleVal = scratchProgress / scratchValue;
    ShowBar(scaleVal);
    EyesClose();
    if (scratchProgress >= scratchValue) T2();
  }
  if (curID == 3) {
    if (scaleVal >= 1) {
      T3();
    } else {
      scaleVal += fadeSpeed;
      EyesClose();
      ShowBar(scaleVal);
    }
  }
  if (curID == 4) PimpleTool();
  if (curID == 5) EyebrowTool();
  if (curID == 6) {
    WorkCard(scratchValue);
    if (scratchProgress >= scratchValue) T6();
  }
  if (curID == 9) {
    WorkCard(kLastCardValue);
    if (scratchProgress >= kLastCardValue) T9();
  }
}

void SpaManager::PimpleTool() {
  platform::Log::Write("0");
  if (!pHit || pimples.empty()) return;
  const float count = static_cast<float>(pimples.size());
  for (const auto& pimple : pimples) {
    if (!pimple || !(EM::getDistance(pimple, pHit) < kPimpleReach)) continue;
    float a = EM::getAlpha(pimple);
    if (a != 0) {
      if (a == 1 && settingmngr) settingmngr->PlayAtOnce(2);
      // Two calls within reach clear a pimple, 1 to 0.5 to 0, and the sound plays on the first.
      // With one of four cleared, the bar shows 1 - 3/4 = 0.25.
      EM::setAlpha(pimple, std::max(0.0f, a - 0.5f));
      scaleVal = 1 - EM::getAlpha(pimples) / count;
      ShowBar(scaleVal);
    }
    if (scaleVal >= 1) T4();
  }
}

void SpaManager::EyebrowTool() {
  if (!pHit2 || eyeBrow.empty()) return;
  const float count = static_cast<float>(eyeBrow.size());
  for (const auto& hair : eyeBrow) {
    if (!hair || !(EM::getDistance(hair, pHit2) < kHairReach)) continue;
    float a = EM::getAlpha(hair);
    if (a != 0) {
      // Held at 0: a hair pulled below it would make up for hairs still there.
      EM::setAlpha(hair, std::max(0.0f, a - 0.005f));
      if (hairPart) hairPart->Emit(1);
      scaleVal = 1 - EM::getAlpha(eyeBrow) / count;
      platform::Log::Write(std::to_string(scaleVal));
      // Starts the cutting sound once per drag; dragDrag and T5 clear the flag so that the next
      // drag can start it again.
      if (!isCutting) {
        isCutting = true;
        if (settingmngr) settingmngr->PlayParticleSnd(7);
      }
      ShowBar(scaleVal);
    }
    if (scaleVal >= 1) T5();
  }
}

// Ends a drag whether or not the step was finished, so it repeats some of what a completion has
// already put back.
void SpaManager::dragDrag() {
  EyesBlink();
  if (streamPart) streamPart->Object().SetActive(false);
  if (SceneObject cream = At(spaItems, 4)) EM::SetScale(cream, 1, 1, 1);
  StopSounds();
  isCutting = false;
  tempVar::isErase = false;
  PutBack();
  if (curID == 0) {
    Show(showerD, false);
    // curID tells only that a shower was held, not which one, so all three shower slots are made
    // visible again.
    for (int slot : {0, 3, 9}) Alpha(At(spaItems, slot), 1);
  }
}

// ---------------------------------------------------------------- completions

void SpaManager::T1() {
  Sparkle();
  tempVar::isErase = false;
  // Has to come before enableObj, which points curID at the next slot; the wrong permission would
  // be dropped otherwise. The same order holds in the other completions that index by curID.
  rub[static_cast<std::size_t>(curID)] = false;
  // The shower row of onDrag runs right after this in the same call; with the old progress still
  // in place it would finish the next step at once.
  scratchProgress = 0;
  ++curItem;
  EyesBlink();
  Show(curScatch, false);
  Drag(curObj, false);
  Show(loader, false);
  ResetBar();
  Show(At(maskItem, 0), false);
  PutBack();
  enableObj(0);
  arrowID = 0;
  StopSounds();
}

void SpaManager::S0() {
  Sparkle();
  EyesBlink();
  rub[static_cast<std::size_t>(curID)] = false;
  ++curItem;
  Drag(At(spaItems, 0), false);
  Alpha(At(spaItems, 0), 1);
  // Hidden and restored here because enableObj(1) changes curID, after which dragDrag no longer
  // takes its shower branch.
  Show(curObj, false);
  PutBack();
  Show(loader, false);
  enableObj(1);
  arrowID = 1;
  showerMode = 1;
  StopSounds();
  ResetBar();
}

// The part that the three card showers share, up to the tool going back.
void SpaManager::CloseShower(int slot, int mask) {
  Sparkle();
  EyesBlink();
  tempVar::isErase = false;
  rub[static_cast<std::size_t>(curID)] = false;
  scratchProgress = 0;
  ++curItem;
  Show(curScatch, false);
  Show(curObj, false);
  Drag(At(spaItems, slot), false);
  Alpha(At(spaItems, slot), 1);
  Show(loader, false);
  ResetBar();
  Show(At(maskItem, mask), false);
  PutBack();
}

void SpaManager::S1() {
  CloseShower(0, 1);
  enableObj(2);
  arrowID = 2;
  StopSounds();
}

void SpaManager::S2() {
  CloseShower(3, 3);
  // Set before enableObj(4), because this step opens at once and shows its arrow during the call.
  arrowID = 4;
  enableObj(4);
  platform::Log::Write(std::to_string(arrowID) + ": Inside Shower");
  StopSounds();
  if (!rub.empty()) rub[0] = false;
}

void SpaManager::S3() {
  CloseShower(9, 5);
  arrowID = 10;
  StopSounds();
  enableObj(10);
  if (!rub.empty()) rub[0] = false;
}

void SpaManager::T2() {
  Sparkle();
  tempVar::isErase = false;
  rub[static_cast<std::size_t>(curID)] = false;
  scratchProgress = 0;
  EyesBlink();
  ++curItem;
  Show(curScatch, false);
  Drag(curObj, false);
  Show(loader, false);
  ResetBar();
  Show(At(maskItem, 2), false);
  PutBack();
  arrowID = 3;
  enableObj(3);
  showerMode = 2;
  StopSounds();
  // The shower offered next sits in slot 3 but works as kind 0, so its permission is raised by
  // hand; activateScratchCard will raise only rub[3].
  if (!rub.empty()) rub[0] = true;
}

void SpaManager::T3() {
  Sparkle();
  // Fixed index: this tool works as kind 3 although it was offered from slot 4.
  if (rub.size() > 3) rub[3] = false;
  EyesBlink();
  ++curItem;
  if (SceneObject cream = At(spaItems, 4)) EM::SetScale(cream, 1, 1, 1);
  Drag(curObj, false);
  PutBack();
  Show(loader, false);
  arrowID = 5;
  enableObj(5);
  if (streamPart) streamPart->Object().SetActive(false);
  showerMode = 1;
  ResetBar();
  StopSounds();
  Show(At(sceneNextBtn, 0), true);
  ++panelCount;
}

void SpaManager::T4() {
  Sparkle();
  rub[static_cast<std::size_t>(curID)] = false;
  Show(loader, false);
  arrowID = 6;
  enableObj(6);
  ResetBar();
  PutBack();
  Drag(curObj, false);
  ++curItem;
}

void SpaManager::T5() {
  Sparkle();
  rub[static_cast<std::size_t>(curID)] = false;
  Show(loader, false);
  arrowID = 7;
  // Must precede enableObj(7): with curItem at 8 the next step opens as a card step, while at 7 it
  // would open at once without its card.
  ++curItem;
  isCutting = false;
  enableObj(7);
  Show(At(sceneNextBtn, 2), true);
  ++panelCount;
  ResetBar();
  PutBack();
  Drag(curObj, false);
  StopSounds();
}

void SpaManager::T6() {
  Sparkle();
  tempVar::isErase = false;
  rub[static_cast<std::size_t>(curID)] = false;
  EyesBlink();
  scratchProgress = 0;
  ++curItem;
  Show(curScatch, false);
  Drag(curObj, false);
  Show(loader, false);
  ResetBar();
  Show(At(maskItem, 4), false);
  showerMode = 3;
  PutBack();
  arrowID = 8;
  enableObj(8);
  if (!rub.empty()) rub[0] = true;
  StopSounds();
}

// Closes the last step, so no further tool is offered and endLevel takes over.
void SpaManager::T9() {
  Sparkle();
  tempVar::isErase = false;
  rub[static_cast<std::size_t>(curID)] = false;
  EyesBlink();
  scratchProgress = 0;
  ++curItem;
  Show(curScatch, false);
  Drag(curObj, false);
  Show(loader, false);
  Show(dirt2, false);
  ResetBar();
  PutBack();
  endLevel();
  StopSounds();
}

// ---------------------------------------------------------------- cucumbers

void SpaManager::bDragCucumber() {
  // Counts the slice as taken on pick-up; dropCucumber gives it back if it misses.
  ++cCount;
  Show(At(arrow, arrowID), false);
  PlateShows();
  if (dummy) Pos = EM::GetPosition(dummy);
}

void SpaManager::dragCucumber() {
  if (dummy) EM::getMousePosition(dummy);
}

void SpaManager::dropCucumber() {
  SceneObject slot;
  // Slices fill the first hidden place, so the drop is measured against that one even when the
  // other is nearer.
  for (int i = 0; i < 2 && !slot; ++i) {
    SceneObject s = At(cucumber, i);
    if (s && !s.ActiveSelf()) slot = s;
  }
  if (slot && dummy) {
    if (EM::getDistance(dummy, slot) < kSliceReach) {
      EyesClose();
      slot.SetActive(true);
      if (settingmngr) settingmngr->DropSnd();
    } else {
      --cCount;
      PlateShows();
    }
    EM::SetPosition(dummy, Pos);
  }
  if (cCount >= 2) {
    Drag(At(spaItems, 8), false);
    Show(timeDisp, true);
    // Cancelling first keeps a repeated call from running two countdowns side by side.
    CancelInvoke("timer");
    InvokeRepeating("timer", 0.5f, 0.05f);
  }
}

void SpaManager::timer() {
  if (sec == 0) {
    min -= 1;
    sec = 59;
  }
  // The clock stops on reaching minute 0, not 0:0. From 4:59, at 59 ticks a minute and 0.05 s a
  // tick, that takes about 12 seconds, and then the slices can be dragged off.
  if (min == 0 && sec > 0) {
    CancelInvoke("timer");
    Show(timeDisp, false);
    Drag(At(cucumber, 0), true);
    Drag(At(cucumber, 1), true);
    Show(arrowCu, true);
  }
  sec -= 1;
  if (timeDispTxt) timeDispTxt->text = Whole(min) + ":" + Whole(sec);
}

void SpaManager::hideCucumber(SceneObject obj) {
  Show(obj, false);
  --cCount;
  ++hCount;
  PlateShows();
  if (settingmngr) settingmngr->DropSnd();
  Show(arrowCu, false);
  // An exact match, so the final shower is offered once, when the second slice comes off. As in
  // T2, rub[0] is raised by hand because the shower in slot 9 works as kind 0.
  if (hCount == 2) {
    Sparkle();
    ++curItem;
    if (!rub.empty()) rub[0] = true;
    showerMode = 3;
    arrowID = 9;
    EyesBlink();
    enableObj(9);
  }
}

// Any mode other than these two gets no next button.
void SpaManager::endLevel() {
  if (AD) AD.SetActive(true);
  if (CommonManager::GameMode == "Story") Show(At(nextBtn, 0), true);
  else if (CommonManager::GameMode == "Level") Show(At(nextBtn, 1), true);
}

}  // namespace game

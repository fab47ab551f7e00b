/*
 * Leads the player through shower, shampoo, shower again, towel and second towel. BeginDrag turns
 * the touched object's name into curID and picks the object that moves, OnDrag does the work and
 * finishes a step, and EndDrag puts things back and plants the second towel. EnableObj hands over
 * to the next tool by making it draggable and setting its rub flag, which OnDrag clears when the
 * step is done. scaleVal is the step's progress from 0 to 1, and shawerMode tells the wetting pass
 * from the rinsing one. Start must size rub before the first EnableObj.
 */
#include "game/levels/ShampControl.h"

#include <algorithm>
#include <charconv>

#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Tweens.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/scratch/ScratchCard.h"
#include "platform/ui/Image.h"

namespace game {

using platform::SceneObject;
using EM = ExtensionMethods;

namespace {

// Empty objects are skipped, so the results of At can be passed straight in.
void Show(const SceneObject& o, bool on) {
  if (o) o.SetActive(on);
}

// A tool's number from its object's name ("1" is tool 0); -1 for any other name.
int ToolNumber(const std::string& name) {
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name has to be a number: "2" gives 1, while "2x", an empty name or a number too
  // large for int gives -1.
  if (ec != std::errc() || end != name.data() + name.size() || name.empty()) return -1;
  return n - 1;
}

// Alpha stays within 0..1, so "fully transparent" is exactly 0 however the steps add up.
void Fade(const SceneObject& o, float by) { EM::setAlpha(o, std::clamp(EM::getAlpha(o) + by, 0.0f, 1.0f)); }

// Null for an index outside the list. The pointer leads into v, so it holds only until the vector
// changes.
template <class T>
const T* Pick(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(i)] : nullptr;
}

// Hands out an empty object instead of a null pointer when the index has no entry.
SceneObject At(const std::vector<SceneObject>& v, int i) {
  const SceneObject* o = Pick(v, i);
  return o ? *o : SceneObject();
}

}  // namespace

// rub is exposed read-only through a getter that returns a copy, so outside code cannot change the
// step order through it. "ShowHint" is also the string used with Invoke and CancelInvoke.
void ShampControl::Reflect(platform::TypeBuilder<ShampControl>& t) {
  t.Field("settingsMngr", &ShampControl::settingsMngr)
      .Field("shawer", &ShampControl::shawer)
      .Field("drop", &ShampControl::drop)
      .Field("hair", &ShampControl::hair)
      .Field("face", &ShampControl::face)
      .Field("loader", &ShampControl::loader)
      .Field("bar", &ShampControl::bar)
      .Field("towelObj", &ShampControl::towelObj)
      .Field("towel", &ShampControl::towel)
      .Field("hand", &ShampControl::hand)
      .Field("shampHit", &ShampControl::shampHit)
      .Field("towel2", &ShampControl::towel2)
      .Field("sceneNextBtn", &ShampControl::sceneNextBtn)
      .Field("dressupBody", &ShampControl::dressupBody)
      .Field("ShampPart", &ShampControl::ShampPart)
      .Field("objs", &ShampControl::objs)
      .Field("bubbles", &ShampControl::bubbles)
      .Field("hairs", &ShampControl::hairs)
      .Field("arrow", &ShampControl::arrow)
      .Field("faceMask", &ShampControl::faceMask)
      .Field("dressupBodySpr", &ShampControl::dressupBodySpr)
      .Field("faceMaskSpr", &ShampControl::faceMaskSpr)
      .Field("eye", &ShampControl::eye)
      .Field("scratchMngr", &ShampControl::scratchMngr)
      .Field("dryHairSprs", &ShampControl::dryHairSprs)
      .Field("wetHairSprs", &ShampControl::wetHairSprs)
      .Field("eyeOpenSprs", &ShampControl::eyeOpenSprs)
      .Field("eyeCloseSprs", &ShampControl::eyeCloseSprs)
      .Field("eyeImgs", &ShampControl::eyeImgs)
      .ReadOnly("rub", &ShampControl::RubFlags)
      .Field("curID", &ShampControl::curID)
      .Field("shawerMode", &ShampControl::shawerMode)
      .Field("scaleVal", &ShampControl::scaleVal)
      .Field("fadeSpeed", &ShampControl::fadeSpeed)
      .Field("pos", &ShampControl::pos)
      .Field("curObj", &ShampControl::curObj)
      .Op("BeginDrag", &ShampControl::BeginDrag)
      .Op("OnDrag", &ShampControl::OnDrag)
      .Op("EndDrag", &ShampControl::EndDrag)
      .Op("EnableObj", &ShampControl::EnableObj)
      .Op("ShowHint", &ShampControl::ShowHint);
}

void ShampControl::Start() {
  // One flag per tool, all off. EnableObj refuses a number beyond this list, so the sizing comes
  // first.
  rub.assign(objs.size(), false);
  EnableObj(kShower);
  DressCharacter();
}

void ShampControl::DressCharacter() {
  const int c = CommonManager::curCharacter;
  const platform::Sprite* body = Pick(dressupBodySpr, c);
  const platform::Sprite* mask = Pick(faceMaskSpr, c);
  // Body and mask are needed together: with either missing, nothing is changed, hair and eyes
  // included, so the character is not dressed half in one look and half in another.
  if (!body || !mask) {
    platform::Log::Write("ShampControl on '" + Object().Path() + "': no body or face-mask picture for character " +
                         std::to_string(c) + "; the scene's own pictures stay");
    return;
  }
  EM::SetSprite(dressupBody, *body, 100);
  for (const auto& m : faceMask) EM::SetSprite(m, *mask, 100);
  // The scratch cards get the same mask picture as their cover, to match the faceMask objects set
  // above.
  for (const auto& card : scratchMngr)
    if (card) card->SetCover(*mask);

  // Unlike body and mask, these pictures are optional one by one: a missing sprite or object skips
  // just that layer.
  auto dress = [&](const std::vector<SceneObject>& on, std::size_t i, const std::vector<platform::Sprite>& sprs) {
    const platform::Sprite* s = Pick(sprs, c);
    if (s && i < on.size() && on[i]) EM::SetSprite(on[i], *s, 100);
  };
  dress(hairs, 0, dryHairSprs);
  // The hair's own picture, if it has one, backs the two layers so that their
  // cross-fade never lets the wall show through.
  if (hair && hair.GetComponent<platform::Image>()) dress({hair}, 0, dryHairSprs);
  dress(hairs, 1, wetHairSprs);
  dress(eyeImgs, 0, eyeOpenSprs);
  dress(eyeImgs, 1, eyeCloseSprs);
}

void ShampControl::EnableObj(int n) {
  // Both lists are checked because both are indexed below, and objs can change in size after Start
  // has sized rub.
  if (n < 0 || n >= static_cast<int>(objs.size()) || n >= static_cast<int>(rub.size())) {
    platform::Log::Write("ShampControl on '" + Object().Path() + "': there is no tool " + std::to_string(n) + " of " +
                         std::to_string(objs.size()));
    return;
  }
  // The second towel has no arrow; the moving hand points at it instead.
  if (n != kTowel2) Show(At(arrow, n), true);
  // Dragging is switched off for all tools and then on for one, so a single tool is draggable at a
  // time.
  for (const auto& tool : objs) EM::EnableDrag(tool, false);
  EM::EnableDrag(objs[static_cast<std::size_t>(n)], true);
  // Other flags are untouched here; the tool that has just finished has its own cleared in OnDrag.
  rub[static_cast<std::size_t>(n)] = true;
}

// Must hold before objs or rub is indexed with curID. It fails after BeginDrag meets an unknown
// name, which leaves curID at -1, and when the moving object is not set in the scene.
bool ShampControl::ToolOk() const {
  return curObj && curID >= 0 && curID < static_cast<int>(objs.size()) && curID < static_cast<int>(rub.size());
}

// The towel on the head is itself the record that the level is finished; EndDrag switches it on.
bool ShampControl::Done() const { return towel && towel.ActiveSelf(); }

void ShampControl::Bar(float p) {
  if (bar) EM::SetScale(bar, p, 1, 1);
}

// pos is written in BeginDrag for the same curObj, so the two have to change together.
void ShampControl::PutBack() {
  if (curObj) EM::SetPosition(curObj, pos);
}

void ShampControl::EyesClose() { CommonManager::EyeControl(eye.Get(), "EyeClose"); }
void ShampControl::EyesBlink() { CommonManager::EyeControl(eye.Get(), "EyeBlink"); }

void ShampControl::StepChime() {
  if (settingsMngr) settingsMngr->PlayAtOnce1(1);
}

void ShampControl::ShowShampPart(bool on) {
  if (ShampPart) ShampPart->Object().SetActive(on);
}

void ShampControl::BeginDrag(SceneObject obj) {
  // A touch ends the pause, so the waiting hint is dropped before it can appear in the middle of a
  // drag.
  CancelInvoke("ShowHint");
  if (hand) EM::HideHand(hand);
  if (!obj) return;
  const int n = ToolNumber(obj.Name());
  if (n < 0 || n >= static_cast<int>(objs.size())) {
    platform::Log::Write("ShampControl on '" + Object().Path() + "': '" + obj.Path() +
                         "' is no tool (tools are named 1 to " + std::to_string(objs.size()) + ")");
    // Cleared so that ToolOk fails and the rest of this drag neither moves nor works the previous
    // tool.
    curObj = {};
    curID = -1;
    return;
  }
  curObj = obj;
  curID = n;

  if (curID == kTowel2) {
    // The touched tool turns transparent but stays active, and towel2 moves in its place. The
    // shower and the first towel work the same way, while the shampoo bottle moves itself.
    EM::setAlpha(obj, 0);
    curObj = towel2;
    Show(curObj, true);
  } else {
    Show(loader, true);
    Show(At(arrow, curID), false);
    if (curID == kShower) {
      EM::setAlpha(obj, 0);
      curObj = shawer;
      Show(curObj, true);
    } else if (curID == kShampoo) {
      ShowShampPart(true);
    } else if (curID == kTowel) {
      EM::setAlpha(obj, 0);
      curObj = towelObj;
      Show(curObj, true);
    }
  }

  if (curID == kShampoo || curID == kTowel) {
    platform::Log::Write("If" + std::to_string(curID));
    if (settingsMngr) settingsMngr->PlayParticleSnd(4);
  } else if (curID == kShower) {
    platform::Log::Write("Else" + std::to_string(curID));
    if (settingsMngr) settingsMngr->PlayParticleSnd(2);
  }
  if (curObj) pos = EM::GetPosition(curObj);
}

void ShampControl::OnDrag() {
  // After a step is finished its rub flag is off, so the remaining events of the same drag neither
  // move the tool nor count as work.
  if (!ToolOk() || !rub[static_cast<std::size_t>(curID)]) return;
  EM::getMousePosition(curObj);
  // The tool follows the finger everywhere, but works only closer than 3.5 units to the face.
  if (!face || EM::getDistance(curObj, face) >= kFaceReach) return;

  const SceneObject tool = objs[static_cast<std::size_t>(curID)];
  if (curID == kShower) {
    if (shawerMode == 0) {
      if (hairs.size() >= 2) {
        Fade(hairs[0], -fadeSpeed);
        Fade(hairs[1], fadeSpeed);
      }
      Fade(drop, fadeSpeed);
      EyesClose();
      // At the default 0.005 a pass takes about 200 drag events near the face. BeginDrag does not
      // reset scaleVal, so lifting the finger keeps the progress.
      scaleVal += fadeSpeed;
    } else if (shawerMode == 1) {
      for (const auto& b : bubbles) Fade(b, -fadeSpeed);
      EyesClose();
      scaleVal += fadeSpeed;
    }
    Bar(scaleVal);
    if (scaleVal >= 1) {
      // shawerMode still names the pass just finished: 0 leads to the shampoo, 1 to the towel. It
      // must be read before the increment below.
      if (shawerMode == 1) EnableObj(kTowel);
      else if (shawerMode == 0) EnableObj(kShampoo);
      EyesBlink();
      scaleVal = 0;
      ++shawerMode;
      // Stopped before the chime, so that the chime is not cut off with the shower's sound.
      if (settingsMngr) settingsMngr->StopSounds();
      StepChime();
      Bar(0);
      rub[static_cast<std::size_t>(curID)] = false;
      Show(curObj, false);
      PutBack();
      EM::EnableDrag(tool, false);
      Show(loader, false);
    }
  } else if (curID == kShampoo) {
    for (const auto& b : bubbles) {
      // A growth started on this frame has not moved the scale yet: without the tween
      // check a finger resting on a bubble would restart it on every drag event.
      if (shampHit && EM::getDistance(b, shampHit) < kFoamReach && EM::GetScale(b).x <= 0 &&
          !platform::Tweens::IsTweening(b)) {
        EM::scaleTo(b, 1, 1, 1, kBubbleGrowTime);
        if (settingsMngr) settingsMngr->PlayAtOnce(2);
      }
    }
    // The average size of the bubbles: with six, three full-grown and three at 0, it is 3 / 6 =
    // 0.5. Bubbles grow between events, so the step ends on the first drag event near the face
    // that finds the average at 1.
    scaleVal = bubbles.empty() ? 0 : EM::GetScale(bubbles).x / static_cast<float>(bubbles.size());
    Bar(scaleVal);
    if (scaleVal >= 1) {
      rub[static_cast<std::size_t>(curID)] = false;
      scaleVal = 0;
      ShowShampPart(false);
      PutBack();
      if (settingsMngr) settingsMngr->StopSounds();
      StepChime();
      EM::EnableDrag(curObj, false);
      Bar(0);
      // Sets the shower's flag again for its second pass; shawerMode is 1 by now, so that pass
      // rinses.
      EnableObj(kShower);
      Show(loader, false);
    }
  } else if (curID == kTowel) {
    Fade(drop, -fadeSpeed);
    if (hairs.size() >= 2) {
      Fade(hairs[0], fadeSpeed);
      Fade(hairs[1], -fadeSpeed);
    }
    EyesClose();
    // Progress is read from the water drops and not added up: at alpha 0.4 the bar stands at 0.6.
    // Fade clamps at exactly 0, so the end value is exactly 1.
    scaleVal = 1 - EM::getAlpha(drop);
    Bar(scaleVal);
    if (scaleVal >= 1) {
      rub[static_cast<std::size_t>(curID)] = false;
      scaleVal = 0;
      EyesBlink();
      PutBack();
      if (settingsMngr) settingsMngr->StopSounds();
      StepChime();
      EM::EnableDrag(tool, false);
      Show(curObj, false);
      Bar(0);
      EnableObj(kTowel2);
      // Shows the move from the second towel to its place on the head, since EnableObj gives this
      // tool no arrow.
      if (hand && towel && objs.size() > kTowel2) EM::arrowhandAnim(hand, objs[kTowel2], towel, 1.5f);
      Show(loader, false);
    }
  }
  // The second towel only follows the finger.
}

void ShampControl::EndDrag() {
  // Comes before the ToolOk check, so sounds stop even when the drag had no valid tool.
  if (settingsMngr) settingsMngr->StopSounds();
  if (!ToolOk()) return;
  const SceneObject tool = objs[static_cast<std::size_t>(curID)];
  if (curID == kTowel2 && !hairs.empty() && EM::getDistance(curObj, hairs[0]) < kHeadReach) {
    Show(hair, false);
    // From here on Done() is true, which keeps the end of this method from scheduling another
    // hint.
    Show(towel, true);
    Show(towel2, false);
    EM::EnableDrag(tool, false);
    if (settingsMngr) settingsMngr->DropSnd();
    ShowNextButton();
  }
  EyesBlink();
  if (curID == kShampoo) ShowShampPart(false);
  if (curID == kShower || curID == kTowel || curID == kTowel2) {
    EM::setAlpha(tool, 1);
    Show(curObj, false);
  }
  PutBack();
  if (!Done()) Invoke("ShowHint", kHintDelay);
}

void ShampControl::ShowHint() {
  if (Done()) return;
  for (int n = 0; n < static_cast<int>(rub.size()); ++n) {
    // The first flag that is on marks the tool now due; the return below keeps it to one hint.
    if (!rub[static_cast<std::size_t>(n)]) continue;
    if (n == kTowel2) {
      if (hand && towel) EM::arrowhandAnim(hand, objs[kTowel2], towel, 1.5f);
    } else {
      Show(At(arrow, n), true);
    }
    return;
  }
}

void ShampControl::ShowNextButton() {
  if (!sceneNextBtn) return;
  sceneNextBtn.SetActive(true);
  // The holder carries the Story button first and the Level button second; only the
  // one of the current mode leads on.
  auto buttons = sceneNextBtn.Children();
  // With fewer than two children they are left as they are. Otherwise a mode that is neither Story
  // nor Level hides both.
  if (buttons.size() < 2) return;
  buttons[0].SetActive(CommonManager::GameMode == "Story");
  buttons[1].SetActive(CommonManager::GameMode == "Level");
}

}  // namespace game

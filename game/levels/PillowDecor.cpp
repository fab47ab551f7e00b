/*
 * Carries a prop from the lists to the pillow, then records and photographs the result. A drag
 * runs beginDrag, onDrag, EndDrag: RunObj wears the picked sprite, and a near drop leaves a copy
 * whose sprite and local position go into CommonManager at index Count. RunnerHome ends a drag, at
 * once after a hit and by timer after a miss. FromDone publishes the count and raises
 * isPillowDesignReady. MyCapture then hides the buttons and asks for the picture; Captured answers
 * through a callback, while ResetCapture brings the buttons back on its own timer.
 */
#include "game/levels/PillowDecor.h"

#include <cstdio>
#include <memory>

#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "game/levels/PhotoThumbnail.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/capture/CaptureService.h"
#include "platform/services/capture/ScreenCapture.h"
#include "platform/settings/StoredSettings.h"
#include "platform/time/Time.h"

namespace game {

using platform::SceneObject;
using EM = ExtensionMethods;

namespace {

// Two decimals per axis, so (1, 2.5, 0) gives "(1.00, 2.50, 0.00)". snprintf cuts the text at the
// buffer's end, so huge coordinates are shortened instead of overrunning it.
std::string Text(const platform::Vec3& v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                static_cast<double>(v.z));
  return buf;
}

std::string Text(const platform::Sprite& s) { return s ? s.Name() : "null"; }

}  // namespace

// "RunnerHome" and "ResetCapture" are also the strings passed to Invoke and CancelInvoke below, so
// a rename has to cover both places. The drag state in gliding_ and from_ is not registered.
void PillowDecor::Reflect(platform::TypeBuilder<PillowDecor>& t) {
  t.Field("captureMngr", &PillowDecor::captureMngr)
      .Field("settingMngr", &PillowDecor::settingMngr)
      .Field("Pillow", &PillowDecor::Pillow)
      .Field("Panel2", &PillowDecor::Panel2)
      .Field("Panel3", &PillowDecor::Panel3)
      .Field("DoneBtn", &PillowDecor::DoneBtn)
      .Field("RunObj", &PillowDecor::RunObj)
      .Field("ObjParent", &PillowDecor::ObjParent)
      .Field("camBtn", &PillowDecor::camBtn)
      .Field("Btns", &PillowDecor::Btns)
      .Field("nextBtn", &PillowDecor::nextBtn)
      .Field("pillowSprs", &PillowDecor::pillowSprs)
      .Field("flash", &PillowDecor::flash)
      .Field("thumbnail", &PillowDecor::thumbnail)
      .Field("hint", &PillowDecor::hint)
      .Field("hintDelay", &PillowDecor::hintDelay)
      .Field("sparkle", &PillowDecor::sparkle)
      .Field("pillowId", &PillowDecor::pillowId)
      .Field("Count", &PillowDecor::Count)
      .Field("Pos", &PillowDecor::Pos)
      .Field("isFinished", &PillowDecor::isFinished)
      .Field("idleTime", &PillowDecor::idleTime)
      .Op("selectPanel3Pros", &PillowDecor::selectPanel3Pros)
      .Op("beginDrag", &PillowDecor::beginDrag)
      .Op("onDrag", &PillowDecor::onDrag)
      .Op("EndDrag", &PillowDecor::EndDrag)
      .Op("FromDone", &PillowDecor::FromDone)
      .Op("MyCapture", &PillowDecor::MyCapture)
      .Op("ResetCapture", &PillowDecor::ResetCapture)
      .Op("RunnerHome", &PillowDecor::RunnerHome);
}

void PillowDecor::Start() {
  pillowId = platform::StoredSettings::GetInt("PillowId", 1);
  // With five patterns the valid ids are 0 to 4, so a stored 5 becomes 1. The correction stays in
  // this component; the stored setting is not rewritten.
  if (pillowId < 0 || pillowId >= static_cast<int>(pillowSprs.size())) {
    // A stored value this scene has no picture for: show the default pattern.
    const int fallback = pillowSprs.size() > 1 ? 1 : 0;
    platform::Log::Write("PillowDecor: the stored PillowId " + std::to_string(pillowId) + " has no pillow picture (" +
                         std::to_string(pillowSprs.size()) + " patterns); showing pattern " + std::to_string(fallback));
    pillowId = fallback;
  }
  // Still needed after the fallback: with no patterns at all, pillowId is 0 and the list size is
  // 0, so the pillow keeps its scene picture.
  if (pillowId < static_cast<int>(pillowSprs.size())) {
    const platform::Sprite& spr = pillowSprs[static_cast<std::size_t>(pillowId)];
    if (Pillow) EM::SetSprite(Pillow, spr, 100);
    // Set even when the scene has no Pillow object, because FromDone logs this shared sprite.
    CommonManager::pillowSprs = spr;
  }
}

void PillowDecor::Update() {
  // Once FromDone has set isFinished, no further hint is started.
  if (isFinished || !hint) return;
  if (RunObj && RunObj.ActiveSelf()) {  // a drag under way is not idle
    idleTime = 0;
    return;
  }
  idleTime += platform::Time::DeltaTime();
  if (idleTime < hintDelay) return;
  // Restarting the count here spaces the attempts by hintDelay, instead of trying again on every
  // frame after the first.
  idleTime = 0;
  auto* a = hint.GetComponent<platform::Animator>();
  // A hint still in its "Hint" state is left to run; playing the state again could start it over.
  if (a && a->CurrentStateName() != "Hint") a->Play("Hint");
}

// An empty object or one without an Animator is skipped, so callers can pass optional scene
// objects unchecked.
void PillowDecor::Play(const SceneObject& obj, const std::string& state) const {
  if (!obj) return;
  if (auto* a = obj.GetComponent<platform::Animator>()) a->Play(state);
}

void PillowDecor::selectPanel3Pros(int n) {
  idleTime = 0;
  Play(Panel3, "PanelIn");
  // All lists are hidden first, so at most one is open afterwards. An n outside Btns leaves them
  // all closed, though the panel still slides in.
  for (const auto& list : Btns)
    if (list) list.SetActive(false);
  if (n >= 0 && n < static_cast<int>(Btns.size()) && Btns[static_cast<std::size_t>(n)])
    Btns[static_cast<std::size_t>(n)].SetActive(true);
}

void PillowDecor::beginDrag(SceneObject obj) {
  idleTime = 0;
  if (!RunObj || !obj) return;
  // Has to come before Pos is read below: a runner caught in mid-glide would otherwise have that
  // point recorded as its home. It also cancels the timed RunnerHome, which would cut the new drag
  // short.
  if (gliding_) RunnerHome();  // a new drag while the last miss still glides home
  EM::SetSprite(RunObj, EM::GetSprite(obj), kCopyRatio);
  Pos = EM::GetPosition(RunObj);
  // Two places are kept per drag: Pos is where the runner rests, from_ is where the picked prop
  // sits and where a miss glides to.
  from_ = EM::GetPosition(obj);
  RunObj.SetActive(true);
}

void PillowDecor::onDrag() {
  if (RunObj) EM::getMousePosition(RunObj);
}

void PillowDecor::EndDrag() {
  idleTime = 0;
  // An inactive runner means that no drag is under way. The gliding_ test keeps a second end event
  // from restarting the glide.
  if (!RunObj || !RunObj.ActiveSelf() || gliding_) return;
  if (Pillow && ObjParent && EM::getDistance(RunObj, Pillow) < kDropDistance) {
    // Count is the index of the next free record, 0 to 99. It is also a registered field, so a
    // negative value is refused as well.
    if (Count < 0 || Count >= kMaxProps) {
      // The design record is full: the prop goes home like any other miss.
      platform::Log::Write("PillowDecor: the pillow holds " + std::to_string(kMaxProps) + " props; this one goes back");
    } else {
      const platform::Sprite spr = EM::GetSprite(RunObj);
      SceneObject copy =
          CommonManager::CreateSceneObject(RunObj, spr, EM::GetPosition(RunObj), ObjParent, Count, kCopyRatio, 0);
      // The first copy is "Design0", the same number as its index in objPos and objSprs.
      copy.SetName("Design" + std::to_string(Count));
      if (DoneBtn) DoneBtn.SetActive(true);
      CommonManager::objPos[static_cast<std::size_t>(Count)] = EM::GetLocalPosition(copy);
      CommonManager::objSprs[static_cast<std::size_t>(Count)] = EM::GetSprite(copy);
      // Raised after both records are written, so the entries below Count are filled ones.
      ++Count;
      if (settingMngr) settingMngr->DropSnd();
      if (sparkle) {
        // The sparkles are moved onto the copy before they start, or they would begin at the
        // previous landing place.
        EM::SetPosition(sparkle->Object(), copy);
        sparkle->Play();
      }
      RunnerHome();
      return;
    }
  }
  // A miss glides back to its place in the list, then rests hidden at home.
  gliding_ = true;
  EM::resetObjPos(RunObj, from_);
  // The delay equals the glide's length, so the runner is put away as the glide ends. A prop
  // refused by a full record takes this path too.
  Invoke("RunnerHome", kGlideTime);
}

void PillowDecor::RunnerHome() {
  // RunnerHome is also called directly, so a timed call still waiting must go, or it would fire
  // during a later drag.
  CancelInvoke("RunnerHome");
  // Cleared before the RunObj check, so a missing runner cannot leave EndDrag blocked.
  gliding_ = false;
  if (!RunObj) return;
  // The glide must stop before the position is set, or its next step would move the runner away
  // from Pos again.
  EM::HideHand(RunObj);  // stops the glide
  EM::SetPosition(RunObj, Pos);
}

// "Story" takes entry 0 and "Level" entry 1. Another mode or a list too short gives an empty
// object, which callers test before use.
SceneObject PillowDecor::ModeNextButton() const {
  std::size_t i;
  if (CommonManager::GameMode == "Story") i = 0;
  else if (CommonManager::GameMode == "Level") i = 1;
  else return {};
  return i < nextBtn.size() ? nextBtn[i] : SceneObject{};
}

void PillowDecor::FromDone() {
  isFinished = true;
  Play(hint, "Off");
  // The loop below and the flag at the end rely on this count; entries from objCount upwards are
  // not part of this design.
  CommonManager::objCount = Count;
  if (camBtn) camBtn.SetActive(true);
  Play(Panel2, "Panel2Out");
  Play(Panel3, "PanelOut");
  if (DoneBtn) DoneBtn.SetActive(false);
  if (SceneObject next = ModeNextButton()) next.SetActive(true);
  // The finished pillow takes the middle of the picture (a pillow without the state stays).
  Play(Pillow, "Centre");

  platform::Log::Write("Objs Count: " + std::to_string(CommonManager::objCount));
  platform::Log::Write("Pillow Sprite: " + Text(CommonManager::pillowSprs));
  for (int i = 0; i < CommonManager::objCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    platform::Log::Write("Objs Sprite and Position: " + Text(CommonManager::objSprs[k]) + " / " +
                         Text(CommonManager::objPos[k]));
  }
  // Raised last, when the count, sprites and positions are all in place.
  CommonManager::isPillowDesignReady = true;
}

void PillowDecor::MyCapture() {
  if (settingMngr) settingMngr->PlayAtOnce1(kShutterClip);
  if (camBtn) camBtn.SetActive(false);
  // Hidden before the capture is requested, so that the buttons do not show in the picture.
  if (SceneObject next = ModeNextButton()) next.SetActive(false);
  // Neither the last picture's thumbnail nor the flash belongs in the new one.
  if (thumbnail) thumbnail.SetActive(false);
  if (flash) flash.SetActive(false);
  if (captureMngr) {
    // The callback may run after the level is gone. A weak pointer does not keep the component
    // alive, and the lock and Alive() checks drop a late result.
    std::weak_ptr<platform::Component> self = weak_from_this();
    captureMngr->CaptureScreen([self](const platform::CaptureResult& r) {
      auto alive = std::static_pointer_cast<PillowDecor>(self.lock());
      if (alive && alive->Alive()) alive->Captured(r);
    });
  } else {
    platform::Log::Write("PillowDecor: no screen capture in this scene; no picture saved");
  }
  // Runs on its own timer, not on the capture's answer, so the buttons return after a failed
  // capture or with no capture manager too.
  Invoke("ResetCapture", kResetDelay);
}

void PillowDecor::Captured(const platform::CaptureResult& r) {
  if (!r.ok) {
    // Nothing for the child to see: the buttons simply come back.
    platform::Log::Write("PillowDecor: the picture was not saved in " +
                         platform::CaptureService::Of(platform::Engine::Current()).Folder().string() + ": " + r.error);
    return;
  }
  if (flash) {
    flash.SetActive(true);
    Play(flash, "Flash");
  }
  if (!thumbnail) return;
  auto* photo = thumbnail.GetComponentInChildren<PhotoThumbnail>(true);
  // The copy is taken before the object is shown, so the old picture does not fly. If Show refuses
  // the result, the thumbnail stays hidden as MyCapture left it.
  if (photo && photo->Show(r)) {
    thumbnail.SetActive(true);
    Play(thumbnail, "Fly");
  }
}

// The counterpart of the hiding in MyCapture; flash and thumbnail are left to Captured.
void PillowDecor::ResetCapture() {
  if (camBtn) camBtn.SetActive(true);
  if (SceneObject next = ModeNextButton()) next.SetActive(true);
}

}  // namespace game

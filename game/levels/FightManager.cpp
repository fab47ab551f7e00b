/*
 * Runs the pillow fight through a timer, animation events and tweens over per-character arrays.
 * The timer starts a random character's animation, whose relays mark it as up, and later as down.
 * A tap goes through HeadHitControl, which counts the hit, freezes the animator and throws a
 * pillow; the end of that throw calls Reset, which starts EnableMove, and a second later the
 * character moves again. The flags isMoving and isCharHit decide which steps a character accepts.
 * The level ends in EnableMove, not at the hit itself, so the last throw and burst still play out.
 */
#include "game/levels/FightManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SettingsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/media/Animator.h"
#include "platform/media/ParticleSystem.h"
#include "platform/media/Tweens.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"

namespace game {

using platform::SceneObject;
using EM = ExtensionMethods;

namespace {

std::string ScaleText(const platform::Vec3& s) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", static_cast<double>(s.x), static_cast<double>(s.y),
                static_cast<double>(s.z));
  return buf;
}

template <class T>
bool Covers(const std::vector<T>& v, int n) {
  return n >= 0 && static_cast<std::size_t>(n) < v.size();
}

}  // namespace

// ChooseGaterToAnim, ResetCharPillow and Reset are also passed as strings to InvokeRepeating and
// moveTo below, so renaming one means changing its binding and that string together.
void FightManager::Reflect(platform::TypeBuilder<FightManager>& t) {
  t.Field("moreBtn", &FightManager::moreBtn)
      .Field("hAd", &FightManager::hAd)
      .Field("endPos", &FightManager::endPos)
      .Field("loader", &FightManager::loader)
      .Field("bar", &FightManager::bar)
      .Field("RunObj", &FightManager::RunObj)
      .Field("nextBtn", &FightManager::nextBtn)
      .Field("charBtns", &FightManager::charBtns)
      .Field("charPillowes", &FightManager::charPillowes)
      .Field("playerPillowes", &FightManager::playerPillowes)
      .Field("charPillowPos", &FightManager::charPillowPos)
      .Field("parentObj", &FightManager::parentObj)
      .Field("charACs", &FightManager::charACs)
      .Field("charPillowParticls", &FightManager::charPillowParticls)
      .Field("charPillowesSprs", &FightManager::charPillowesSprs)
      .Field("settingMngr", &FightManager::settingMngr)
      .Field("isCharHit", &FightManager::isCharHit)
      .Field("isMoving", &FightManager::isMoving)
      .Field("maxCount", &FightManager::maxCount)
      .Field("count", &FightManager::count)
      .Op("HeadHitControl", &FightManager::HeadHitControl)
      .Op("ChooseGaterToAnim", &FightManager::ChooseGaterToAnim)
      .Op("ResetCharPillow", &FightManager::ResetCharPillow)
      .Op("Reset", &FightManager::Reset)
      .Op("ResetPlayerPillow", &FightManager::ResetPlayerPillow)
      .Op("setPlayerPillows", &FightManager::setPlayerPillows)
      .Op("CharPillowAnimStart", &FightManager::CharPillowAnimStart)
      .Op("EnableMove", &FightManager::EnableMove)
      .Op("levelEnd", &FightManager::levelEnd);
}

void FightManager::Start() {
  SceneObject panel = SceneObject::Find("SettingPanel");
  settingMngr = panel ? panel.GetComponent<SettingsManager>() : nullptr;
  // Replaces whatever the scene stored in this field: nobody is up when the level opens.
  isMoving.assign(charACs.size(), false);
  // One hit flag per character: a shorter authored array would be read past its end.
  if (isCharHit.size() < charACs.size()) isCharHit.resize(charACs.size(), false);
  // The first pick comes after 2.5 seconds and then one every 2 seconds, until EnableMove cancels
  // the timer at the end of the level.
  InvokeRepeating("ChooseGaterToAnim", 2.5f, 2);
  setPlayerPillows();
}

// Requires n to lie in all three arrays, so callers that pass this test index isMoving and
// isCharHit directly. Other arrays may be shorter and get their own Covers test.
bool FightManager::IsCharacter(int n, const char* what) const {
  if (Covers(charACs, n) && Covers(isMoving, n) && Covers(isCharHit, n)) return true;
  platform::Log::Write(std::string("FightManager.") + what + ": no character " + std::to_string(n) +
                       " (the scene has " + std::to_string(charACs.size()) + ")");
  return false;
}

platform::Animator* FightManager::AnimatorOf(int n) const {
  return Covers(charACs, n) ? charACs[static_cast<std::size_t>(n)].Get() : nullptr;
}

void FightManager::setPlayerPillows() {
  // The record holds at most objSprs.size() props; a count beyond it would read past the end.
  const int props = std::clamp(CommonManager::objCount, 0, static_cast<int>(CommonManager::objSprs.size()));
  for (std::size_t i = 0; i < playerPillowes.size(); ++i) {
    // An empty record (no decorating played in this run) leaves the authored plain pillow.
    if (CommonManager::pillowSprs) EM::SetSprite(playerPillowes[i], CommonManager::pillowSprs, 100);
    if (i >= parentObj.size() || !RunObj) continue;
    for (int j = 0; j < props; ++j) {
      const auto k = static_cast<std::size_t>(j);
      SceneObject prop = CommonManager::CreateSceneObject(RunObj, CommonManager::objSprs[k],
                                                          parentObj[i].GetTransform().Position(), parentObj[i], j, 100,
                                                          -1);
      // The recorded position is relative to the parent, so each pillow shows the same arrangement
      // of props wherever it stands.
      EM::SetLocalPosition(prop, CommonManager::objPos[k]);
    }
  }
}

void FightManager::ChooseGaterToAnim() {
  if (charACs.empty()) return;
  const int a = platform::Random::Range(0, static_cast<int>(charACs.size()));
  const auto i = static_cast<std::size_t>(a);
  // A character that is already up is left alone and no other is drawn in its place, so this turn
  // simply passes.
  if (!Covers(isMoving, a) || isMoving[i]) return;
  isMoving[i] = true;
  if (auto* ac = AnimatorOf(a)) {
    // CharAnimEnd and HeadHitControl switch the animator off, so it has to be enabled again before
    // it can play.
    ac->SetEnabled(true);
    ac->Play("CharAnimY", 0, 0);
  }
}

// Opens the window for a hit: HeadHitControl accepts a character only while isMoving is set and
// isCharHit is clear. Clearing the flag here forgets the hit of the previous appearance.
void FightManager::CharAnimStart(int n) {
  if (!IsCharacter(n, "AnimStart")) return;
  const auto i = static_cast<std::size_t>(n);
  isMoving[i] = true;
  isCharHit[i] = false;
  if (Covers(charBtns, n)) EM::EnableDrag(charBtns[i], true);
}

// Closes the window that CharAnimStart opened and leaves the character free for a later pick by
// ChooseGaterToAnim.
void FightManager::CharAnimEnd(int n) {
  if (!IsCharacter(n, "AnimEnd")) return;
  const auto i = static_cast<std::size_t>(n);
  isMoving[i] = false;
  if (auto* ac = AnimatorOf(n)) ac->SetEnabled(false);
  if (Covers(charBtns, n)) EM::EnableDrag(charBtns[i], false);
  isCharHit[i] = false;
}

void FightManager::CharPillowAnimStart(int n) {
  if (!IsCharacter(n, "PillowAnimStart")) return;
  const auto i = static_cast<std::size_t>(n);
  // A character that has been hit does not throw its pillow.
  if (isCharHit[i]) return;
  if (!Covers(charPillowes, n) || !endPos) return;
  const SceneObject& pillow = charPillowes[i];
  const int pick = platform::Random::Range(0, 2);
  platform::Log::Write(std::to_string(n));
  platform::Log::Write(ScaleText(EM::GetScale(pillow)));
  if (Covers(charPillowesSprs, pick)) EM::SetSprite(pillow, charPillowesSprs[static_cast<std::size_t>(pick)], 100);
  // Flight and growth both take 0.5 seconds, so the pillow reaches full size as it reaches endPos;
  // ResetCharPillow(n) then puts it back.
  EM::moveTo(pillow, pillow, endPos, 0.5f, Object(), "ResetCharPillow", n);
  EM::scaleTo(pillow, 1, 1, 1, 0.5f);
}

void FightManager::ResetCharPillow(int n) {
  if (!Covers(charPillowes, n)) return;
  const SceneObject& pillow = charPillowes[static_cast<std::size_t>(n)];
  // The next throw scales the pillow up to 1 from whatever size it has, so zero here makes it grow
  // from nothing.
  EM::SetScale(pillow, 0, 0, 0);
  platform::Tweens::Stop(pillow);
  pillow.SetActive(false);
  if (Covers(charPillowPos, n)) EM::SetPosition(pillow, charPillowPos[static_cast<std::size_t>(n)]);
}

void FightManager::HeadHitControl(int n) {
  if (!IsCharacter(n, "HeadHitControl")) return;
  const auto i = static_cast<std::size_t>(n);
  // A second tap on the same appearance finds isCharHit set and does not count again.
  if (isFinished || !isMoving[i] || isCharHit[i]) return;
  count += 1;
  isMoving[i] = false;
  if (auto* ac = AnimatorOf(n)) ac->SetEnabled(false);
  if (loader) loader.SetActive(true);
  // The step is a fixed 0.1 per hit and does not follow maxCount, so a different maxCount needs a
  // different step for the bar to keep pace.
  if (bar) EM::scaleTo(bar, EM::GetScale(bar).x + 0.1f, 1, 1, 0.5f);
  if (Covers(charBtns, n)) EM::EnableDrag(charBtns[i], false);
  isCharHit[i] = true;
  if (!Covers(playerPillowes, n) || !Covers(charBtns, n) || !endPos) return;
  const SceneObject& pillow = playerPillowes[i];
  pillow.SetActive(true);
  EM::SetScale(pillow, 1, 1, 1);
  // This throw runs from endPos towards the character and shrinks on the way, the reverse of the
  // character's own throw. Reset(n) carries the sequence on when it arrives.
  EM::moveTo(pillow, endPos, charBtns[i], 0.5f, Object(), "Reset", n);
  EM::scaleTo(pillow, 0.3f, 0.3f, 0.3f, 0.5f);
}

void FightManager::Reset(int n) {
  if (!IsCharacter(n, "Reset")) return;
  const auto i = static_cast<std::size_t>(n);
  if (Covers(charPillowParticls, n)) {
    if (auto* ps = charPillowParticls[i].Get()) {
      // The emitter is moved before it emits, so that the burst starts at the character that was
      // hit.
      if (Covers(charBtns, n)) EM::SetPosition(ps->Object(), charBtns[i]);
      ps->Emit(100);
    }
  }
  if (Covers(playerPillowes, n)) {
    const SceneObject& pillow = playerPillowes[i];
    EM::SetScale(pillow, 1, 1, 1);
    platform::Tweens::Stop(pillow);
    pillow.SetActive(false);
  }
  StartCoroutine(EnableMove(n));
}

// Lets the frozen character move again after one second, then checks whether enough hits have been
// made to end the level.
platform::Sequence FightManager::EnableMove(int n) {
  co_await platform::WaitSeconds{1};
  // Another character's resumption may have ended the level during the wait.
  if (isFinished || !IsCharacter(n, "EnableMove")) co_return;
  isMoving[static_cast<std::size_t>(n)] = true;
  if (auto* ac = AnimatorOf(n)) ac->SetEnabled(true);
  // Hits on several characters can fall within one second, so count may already be past maxCount:
  // after 9 hits and two quick ones, the first resumption sees 11 and ends the level, and the
  // second stops at isFinished.
  if (count < maxCount) co_return;
  isFinished = true;
  platform::Log::Write("Finish");
  if (loader) loader.SetActive(false);
  // Cancelling the timer stops new picks; the loop then stills the characters that are up and
  // turns their buttons off.
  CancelInvoke();
  for (std::size_t k = 0; k < charACs.size(); ++k) {
    if (auto* ac = charACs[k].Get()) ac->SetEnabled(false);
    if (k < charBtns.size()) EM::EnableDrag(charBtns[k], false);
  }
  levelEnd();
}

// Expects the Story button first in nextBtn and the Level button second. In another mode neither
// is shown, while the remaining objects still appear.
void FightManager::levelEnd() {
  if (CommonManager::GameMode == "Story" && !nextBtn.empty()) nextBtn[0].SetActive(true);
  if (CommonManager::GameMode == "Level" && nextBtn.size() > 1) nextBtn[1].SetActive(true);
  if (moreBtn) moreBtn.SetActive(true);
  if (hAd) hAd.SetActive(true);
  if (settingMngr) settingMngr->LevelFinishSnd();
}

// Parks the pillow at the character's pillow position with zero scale. Unlike Reset, it emits no
// particles and does not start EnableMove.
void FightManager::ResetPlayerPillow(int n) {
  if (!Covers(playerPillowes, n)) return;
  const SceneObject& pillow = playerPillowes[static_cast<std::size_t>(n)];
  EM::SetScale(pillow, 0, 0, 0);
  platform::Tweens::Stop(pillow);
  pillow.SetActive(false);
  if (Covers(charPillowPos, n)) EM::SetPosition(pillow, charPillowPos[static_cast<std::size_t>(n)]);
}

}  // namespace game

/*
 * Passes sound requests on to one shared player and runs the sliding settings panel. Start finds
 * the player, and a delayed second lookup settles on the one to keep and draws both switches. A
 * tap on the gear goes through SettingsControl, which starts the slide and the spin; two delayed
 * calls then finish what it began. The cue methods do nothing while audioMngr is unset, so callers
 * need no test of their own.
 */
#include "game/core/SettingsManager.h"

#include "game/core/AudioManager.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

using platform::SceneObject;

void SettingsManager::Reflect(platform::TypeBuilder<SettingsManager>& t) {
  t.Field("settingsBtn", &SettingsManager::settingsBtn)
      .Field("btnsMask", &SettingsManager::btnsMask)
      .Field("btns", &SettingsManager::btns)
      .Field("bgmBtn", &SettingsManager::bgmBtn)
      .Field("soundBtn", &SettingsManager::soundBtn)
      .Field("audioMngr", &SettingsManager::audioMngr)
      .Field("btnSprs", &SettingsManager::btnSprs)
      .Field("rotSpeed", &SettingsManager::rotSpeed)
      .Field("isSettingsOpen", &SettingsManager::isSettingsOpen)
      .Field("isRotating", &SettingsManager::isRotating)
      .Op("GetAudioManager", &SettingsManager::GetAudioManager)
      .Op("SettingsControl", &SettingsManager::SettingsControl)
      .Op("BGMControl", &SettingsManager::BGMControl)
      .Op("SoundControl", &SettingsManager::SoundControl)
      .Op("HideMask", &SettingsManager::HideMask)
      .Op("EnableSettingsBtn", &SettingsManager::EnableSettingsBtn)
      .Op("BtnClickSnd", &SettingsManager::BtnClickSnd)
      .Op("RevealSnd", &SettingsManager::RevealSnd)
      .Op("DropSnd", &SettingsManager::DropSnd)
      .Op("FireSnd", &SettingsManager::FireSnd)
      .Op("StopFire", &SettingsManager::StopFire)
      .Op("LevelFinishSnd", &SettingsManager::LevelFinishSnd)
      .Op("SettingBtnClickSnd", &SettingsManager::SettingBtnClickSnd)
      .Op("PlayParticleSnd", &SettingsManager::PlayParticleSnd)
      .Op("PlayAtOnce", &SettingsManager::PlayAtOnce)
      .Op("PlayAtOnce1", &SettingsManager::PlayAtOnce1)
      .Op("StopSounds", &SettingsManager::StopSounds)
      .Op("ChangeBGM", &SettingsManager::ChangeBGM);
}

void SettingsManager::Start() {
  if (btnsMask) btnsMask.SetActive(false);
  // The cues find the player at once, so that the first tap of a scene is never silent;
  // the switches show its state when it is looked up again 0.3 s later.
  audioMngr = FindPlayer();
  Invoke("GetAudioManager", 0.3f);
}

void SettingsManager::Update() {
  // rotSpeed is added once per update with no time factor, so it is an angle per update, not per
  // second.
  if (isRotating && settingsBtn) settingsBtn.GetTransform().Rotate({0, 0, rotSpeed});
}

AudioManager* SettingsManager::FindPlayer() {
  // A scene that brings its own copy of the sound player loses it at the end of its first
  // frame; the first copy of the run (the oldest object) is the one that stays.
  const auto players = SceneObject::FindGameObjectsWithTag("Player");
  const SceneObject* oldest = nullptr;
  // A smaller Id counts as older. Tagged objects without an AudioManager are passed over, and the
  // pointer stays valid because players lives until the return.
  for (const auto& p : players)
    if (p.GetComponent<AudioManager>() && (!oldest || p.Id() < oldest->Id())) oldest = &p;
  return oldest ? oldest->GetComponent<AudioManager>() : nullptr;
}

void SettingsManager::GetAudioManager() {
  AudioManager* found = FindPlayer();
  // When nothing is found, the player from Start is kept and the switch pictures stay as they are.
  if (!found) return;
  audioMngr = found;
  // These two calls are made for the state they return, which picks the switch pictures.
  BGMControl(0);
  SoundControl(0);
}

void SettingsManager::ShowSwitch(const SceneObject& button, bool on, int onIndex) {
  if (!button) return;
  auto* img = button.GetComponent<platform::Image>();
  // btnSprs holds pairs of on and off pictures: music at 0 and 1, effects at 2 and 3. Effects
  // switched off give 2 + 1 = 3. With a shorter list the old picture stays.
  std::size_t i = static_cast<std::size_t>(onIndex + (on ? 0 : 1));
  if (img && i < btnSprs.size()) img->sprite = btnSprs[i];
}

void SettingsManager::BGMControl(int n) {
  if (!audioMngr) return;
  ShowSwitch(bgmBtn, audioMngr->BGMControl(n), 0);
}

void SettingsManager::SoundControl(int n) {
  if (!audioMngr) return;
  ShowSwitch(soundBtn, audioMngr->SoundControl(n), 2);
}

void SettingsManager::SettingsControl() {
  // The gear takes no taps until EnableSettingsBtn runs 0.8 s later, so a second tap cannot turn
  // the panel round in the middle of its slide.
  if (auto* b = settingsBtn ? settingsBtn.GetComponent<platform::Button>() : nullptr) b->interactable = false;
  isRotating = true;
  auto* anim = btns ? btns.GetComponent<platform::Animator>() : nullptr;
  if (isSettingsOpen) {
    if (anim) anim->Play("SettingsAnimOut", 0, 0);
    // On closing, the mask stays up until the slide has had its 0.8 s; on opening it is shown at
    // once.
    Invoke("HideMask", 0.8f);
    rotSpeed = 5;
  } else {
    if (btnsMask) btnsMask.SetActive(true);
    if (anim) anim->Play("SettingsAnimIn", 0, 0);
    rotSpeed = -5;
  }
  // Flipped after the branch, which must see the state before the tap: false opens the panel and
  // leaves true.
  isSettingsOpen = !isSettingsOpen;
  Invoke("EnableSettingsBtn", 0.8f);
  SettingBtnClickSnd();
}

void SettingsManager::EnableSettingsBtn() {
  if (auto* b = settingsBtn ? settingsBtn.GetComponent<platform::Button>() : nullptr) b->interactable = true;
  // This alone ends the spin; rotSpeed keeps its last value until the next tap sets it.
  isRotating = false;
}

void SettingsManager::HideMask() {
  if (btnsMask) btnsMask.SetActive(false);
}

namespace {
// A source that is not assigned on the player is skipped, so that cue is silent.
void PlaySource(const platform::Ref<platform::AudioSource>& src) {
  if (src) src->Play();
}
}  // namespace

void SettingsManager::BtnClickSnd() {
  if (audioMngr) PlaySource(audioMngr->btnClickSrc);
}
void SettingsManager::RevealSnd() {
  if (audioMngr) PlaySource(audioMngr->revealSrc);
}
void SettingsManager::DropSnd() {
  if (audioMngr) PlaySource(audioMngr->dropSrc);
}
void SettingsManager::FireSnd() {
  if (audioMngr) PlaySource(audioMngr->fireSrc);
}
void SettingsManager::StopFire() {
  // Stops the fire source alone, unlike StopSounds, which leaves the choice to the player.
  if (audioMngr && audioMngr->fireSrc) audioMngr->fireSrc->Stop();
}
void SettingsManager::LevelFinishSnd() {
  if (audioMngr) PlaySource(audioMngr->levelFinishSrc);
}
void SettingsManager::SettingBtnClickSnd() {
  if (audioMngr) PlaySource(audioMngr->settingClickSrc);
}
void SettingsManager::PlayParticleSnd(int n) {
  // The number is handed on unchecked here and in the calls below; its range is the player's
  // concern.
  if (audioMngr) audioMngr->PlayParticle1Snd(n);
}
void SettingsManager::PlayAtOnce(int n) {
  if (audioMngr) audioMngr->PlayAtOnce(n);
}
void SettingsManager::PlayAtOnce1(int n) {
  if (audioMngr) audioMngr->PlayAtOnce1(n);
}
void SettingsManager::StopSounds() {
  if (audioMngr) audioMngr->StopSounds();
}
void SettingsManager::ChangeBGM(int n) {
  if (audioMngr) audioMngr->ChangeBGM(n);
}

}  // namespace game

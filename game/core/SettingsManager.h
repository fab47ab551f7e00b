#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

class AudioManager;

// Every scene's entry point for sound, and its settings panel: a gear that spins while
// a small panel with the music and effects switches slides in or out. The switches
// live in the sound player, so every scene's panel shows the run's state.
class SettingsManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<SettingsManager>& t);
  void Start() override;
  void Update() override;

  void GetAudioManager();
  void SettingsControl();
  void BGMControl(int n);
  void SoundControl(int n);
  void HideMask();
  void EnableSettingsBtn();

  void BtnClickSnd();
  void RevealSnd();
  void DropSnd();
  void FireSnd();
  void StopFire();
  void LevelFinishSnd();
  void SettingBtnClickSnd();
  void PlayParticleSnd(int n);
  void PlayAtOnce(int n);
  void PlayAtOnce1(int n);
  void StopSounds();
  void ChangeBGM(int n);

  platform::SceneObject settingsBtn;
  platform::SceneObject btnsMask;
  platform::SceneObject btns;
  platform::SceneObject bgmBtn;
  platform::SceneObject soundBtn;
  platform::Ref<AudioManager> audioMngr;
  std::vector<platform::Sprite> btnSprs;
  float rotSpeed = 0;
  bool isSettingsOpen = false;
  bool isRotating = false;

 private:
  static AudioManager* FindPlayer();
  void ShowSwitch(const platform::SceneObject& button, bool on, int onIndex);
};

}  // namespace game

#pragma once
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class AudioSource;
}  // namespace platform

namespace game {

// The one sound player of the run (tagged "Player"): it comes with the first scene that
// holds it and survives every later load; a copy that a later scene brings removes
// itself. Scenes reach it only through their SettingsManager.
class AudioManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<AudioManager>& t);
  void Awake() override;
  void Start() override;

  void ChangeBGM(int n);
  void PlayBtnClickSnd(int n);
  void PlayAtOnce(int n);
  void PlayAtOnce1(int n);
  void PlayParticle1Snd(int n);
  void PlayParticle2Snd(int n);
  void StopSounds();
  // n != 0 flips the switch; then the switch is applied and returned.
  bool BGMControl(int n);
  bool SoundControl(int n);

  platform::Ref<platform::AudioSource> bgmSrc, btnClickSrc, settingClickSrc, revealSrc, dropSrc, fireSrc,
      levelFinishSrc, particleSrc1, particleSrc2, specialSrc1, specialSrc2;
  std::vector<platform::AudioClip> BGMClips;
  std::vector<platform::AudioClip> clips;
  std::vector<platform::AudioClip> particleClips;
  int curBGMId = 0;
  bool isBGMPlaying = true;
  bool isSoundPlaying = true;

 private:
  const platform::AudioClip* Clip(const std::vector<platform::AudioClip>& from, int n, const char* what) const;
};

}  // namespace game

/*
 * Plays music and effects by number, each through a source wired in the scene. A play request goes
 * through Clip, which checks the number against the chosen list, and is dropped if the clip or the
 * source is missing. The two switches act on the mute of the sources and do not block play
 * requests. ChangeBGM alone keeps track of what was started, in curBGMId.
 */
#include "game/core/AudioManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/media/AudioSource.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

using platform::AudioSource;
using platform::SceneObject;

void AudioManager::Reflect(platform::TypeBuilder<AudioManager>& t) {
  t.Field("bgmSrc", &AudioManager::bgmSrc)
      .Field("btnClickSrc", &AudioManager::btnClickSrc)
      .Field("settingClickSrc", &AudioManager::settingClickSrc)
      .Field("revealSrc", &AudioManager::revealSrc)
      .Field("dropSrc", &AudioManager::dropSrc)
      .Field("fireSrc", &AudioManager::fireSrc)
      .Field("levelFinishSrc", &AudioManager::levelFinishSrc)
      .Field("particleSrc1", &AudioManager::particleSrc1)
      .Field("particleSrc2", &AudioManager::particleSrc2)
      .Field("specialSrc1", &AudioManager::specialSrc1)
      .Field("specialSrc2", &AudioManager::specialSrc2)
      .Field("BGMClips", &AudioManager::BGMClips)
      .Field("clips", &AudioManager::clips)
      .Field("particleClips", &AudioManager::particleClips)
      .Field("curBGMId", &AudioManager::curBGMId)
      .Field("isBGMPlaying", &AudioManager::isBGMPlaying)
      .Field("isSoundPlaying", &AudioManager::isSoundPlaying)
      .Op("ChangeBGM", &AudioManager::ChangeBGM)
      .Op("PlayBtnClickSnd", &AudioManager::PlayBtnClickSnd)
      .Op("PlayAtOnce", &AudioManager::PlayAtOnce)
      .Op("PlayAtOnce1", &AudioManager::PlayAtOnce1)
      .Op("PlayParticle1Snd", &AudioManager::PlayParticle1Snd)
      .Op("PlayParticle2Snd", &AudioManager::PlayParticle2Snd)
      .Op("StopSounds", &AudioManager::StopSounds)
      .Op("BGMControl", &AudioManager::BGMControl)
      .Op("SoundControl", &AudioManager::SoundControl);
}

void AudioManager::Awake() {
  SceneObject::DontDestroyOnLoad(Object());
  // The count includes this object, so two means that an earlier player already lives. The tag
  // must stay reserved for the player: another object carrying it would make a new player remove
  // itself.
  if (SceneObject::FindGameObjectsWithTag("Player").size() >= 2) {
    // Silenced at once too: its music would otherwise start for a frame.
    Object().SetActive(false);
    SceneObject::Destroy(Object());
  }
}

void AudioManager::Start() {
  isBGMPlaying = true;
  isSoundPlaying = true;
}

// Gives a pointer into the list itself, valid only while that list is unchanged. A number out of
// range is logged and gives null, which callers treat as nothing to play.
const platform::AudioClip* AudioManager::Clip(const std::vector<platform::AudioClip>& from, int n,
                                              const char* what) const {
  if (n < 0 || n >= static_cast<int>(from.size())) {
    platform::Log::Write(std::string("AudioManager: no clip ") + std::to_string(n) + " in " + what);
    return nullptr;
  }
  return &from[static_cast<std::size_t>(n)];
}

void AudioManager::ChangeBGM(int n) {
  // Asking for the current track does not restart it. As curBGMId defaults to 0, a request for
  // track 0 does nothing until another track has been chosen.
  if (n == curBGMId) return;
  const auto* c = Clip(BGMClips, n, "BGMClips");
  if (!c || !bgmSrc) return;
  bgmSrc->clip = *c;
  bgmSrc->Play();
  // Recorded only once the track was started, so a request that failed above can be repeated
  // later.
  curBGMId = n;
}

void AudioManager::PlayBtnClickSnd(int n) {
  if (const auto* c = Clip(clips, n, "clips"); c && btnClickSrc) btnClickSrc->PlayOneShot(*c, 1);
}

void AudioManager::PlayAtOnce(int n) {
  if (const auto* c = Clip(clips, n, "clips"); c && specialSrc1) specialSrc1->PlayOneShot(*c, 1);
}

void AudioManager::PlayAtOnce1(int n) {
  // Same clip list as PlayAtOnce, but on a second source with its own reference.
  if (const auto* c = Clip(clips, n, "clips"); c && specialSrc2) specialSrc2->PlayOneShot(*c, 1);
}

void AudioManager::PlayParticle1Snd(int n) {
  if (const auto* c = Clip(particleClips, n, "particleClips"); c && particleSrc1) {
    // The clip is assigned to the source rather than played as a one-shot, so a new request
    // replaces the clip of the previous one.
    particleSrc1->clip = *c;
    particleSrc1->Play();
  }
}

void AudioManager::PlayParticle2Snd(int n) {
  if (const auto* c = Clip(particleClips, n, "particleClips"); c && particleSrc2) {
    particleSrc2->clip = *c;
    particleSrc2->Play();
  }
}

void AudioManager::StopSounds() {
  // Music is left out, and so are the setting, reveal, drop, fire and level-finish sources.
  for (auto* src : {&btnClickSrc, &particleSrc1, &particleSrc2, &specialSrc1, &specialSrc2})
    if (*src) (*src)->Stop();
}

bool AudioManager::BGMControl(int n) {
  // Zero leaves the switch alone, so BGMControl(0) reapplies and reports it; from on,
  // BGMControl(1) mutes the music and returns false.
  if (n != 0) isBGMPlaying = !isBGMPlaying;
  if (bgmSrc) bgmSrc->SetMute(!isBGMPlaying);
  return isBGMPlaying;
}

bool AudioManager::SoundControl(int n) {
  if (n != 0) isSoundPlaying = !isSoundPlaying;
  // Covers each source except bgmSrc, which has its own switch.
  for (auto* src : {&btnClickSrc, &settingClickSrc, &dropSrc, &revealSrc, &fireSrc, &levelFinishSrc, &particleSrc1,
                    &particleSrc2, &specialSrc1, &specialSrc2})
    if (*src) (*src)->SetMute(!isSoundPlaying);
  return isSoundPlaying;
}

}  // namespace game

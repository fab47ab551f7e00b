#pragma once
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/media/AudioBackend.h"
#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

// Plays clips through the engine's audio back end. Play starts `clip` from the
// beginning (cutting off what it played before); PlayOneShot sounds another clip once,
// on top. A muted source stays silent whatever it is asked to play, yet it plays all the
// same: IsPlaying and Time run as if it were heard, and unmuting lets the sound in
// where it has got to. A clip that does not loop stops playing after its length in game
// time. Enabling plays `clip` when playOnAwake is set; disabling stops everything, and a
// disabled source (or one on an object that is off) plays nothing.
class AudioSource : public Component {
 public:
  static void Reflect(TypeBuilder<AudioSource>& t);
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // Stops the clip and the one-shots.
  void Stop();
  // The clip or a one-shot is sounding (heard or muted).
  bool IsPlaying() const;
  // Seconds into the clip that Play started (0 when it is not playing).
  double Time() const;

  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  AudioClip clip;
  bool loop = false;
  bool playOnAwake = true;

 private:
  struct Sounding {
    AudioBackend::Voice voice;
    double start;   // game time
    double length;  // seconds; the voice ends then unless it loops
    bool loop;
    float scale;  // one-shot volume scale
  };
  bool CanPlay(const AudioClip& c) const;
  bool Over(const Sounding& s, double now) const;
  void Prune();
  void Apply();
  AudioVoiceRequest Request(const AudioClip& c, float scale, bool loops, bool oneShot) const;

  bool mute_ = false;
  float volume_ = 1;
  bool appliedMute_ = false;
  float appliedVolume_ = 1;
  std::vector<Sounding> main_;  // none or one
  std::vector<Sounding> shots_;
};

}  // namespace platform

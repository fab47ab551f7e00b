/*
 * Starts voices on the audio back end and keeps its own record of each, with start time and length
 * in game time. Whether something is playing is worked out from these records, not asked of the
 * back end. Play and PlayOneShot add records, Prune drops those that have run out, and Apply
 * carries volume and mute changes to the voices still sounding.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"

namespace platform {
namespace {

constexpr double kTimeEpsilon = 1e-6;

double Now() { return Engine::Current().GameTime(); }

}  // namespace

// volume and mute are bound to the members, not the setters, so values set this way are not
// clamped here; Request and Apply clamp what they send.
void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume_)
      .Field("mute", &AudioSource::mute_)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .ReadOnly("isPlaying", &AudioSource::IsPlaying)
      .Op("Play", &AudioSource::Play)
      .Op("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Fields set by name (scene tools, automation) take effect here.
void AudioSource::Update() { Apply(); }

// A voice started at 10 with length 2 is over at 12, give or take rounding; a looping one never
// is.
bool AudioSource::Over(const Sounding& s, double now) const {
  return !s.loop && now >= s.start + s.length - kTimeEpsilon;
}

// Only forgets the records; voices that have run out end by themselves in the back end.
void AudioSource::Prune() {
  double now = Now();
  auto over = [&](const Sounding& s) { return Over(s, now); };
  main_.erase(std::remove_if(main_.begin(), main_.end(), over), main_.end());
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(), over), shots_.end());
}

AudioVoiceRequest AudioSource::Request(const AudioClip& c, float scale, bool loops, bool oneShot) const {
  SceneObject o = Object();
  return {o ? o.Path() : std::string(), c, std::clamp(volume_ * scale, 0.0f, 1.0f), loops, mute_, oneShot};
}

// An empty clip is refused silently, a disabled source with a log line.
bool AudioSource::CanPlay(const AudioClip& c) const {
  if (!c) return false;
  if (IsActiveAndEnabled()) return true;
  SceneObject o = Object();
  Log::Write("AudioSource on '" + (o ? o.Path() : std::string("(destroyed)")) + "' is disabled; '" + c.Name() +
             "' is not played");
  return false;
}

void AudioSource::Play() {
  if (!CanPlay(clip)) return;
  AudioBackend& backend = AudioBackend::Of(Engine::Current());
  Prune();
  for (const auto& s : main_) backend.Stop(s.voice);
  main_.clear();
  // Brings sounding one-shots up to date first; the new voice gets its volume and mute through
  // Request.
  Apply();
  auto voice = backend.Start(Request(clip, 1, loop, false));
  main_.push_back({voice, Now(), backend.ClipLength(clip), loop, 1});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!CanPlay(oneShot)) return;
  AudioBackend& backend = AudioBackend::Of(Engine::Current());
  Prune();
  Apply();
  auto voice = backend.Start(Request(oneShot, volumeScale, false, true));
  shots_.push_back({voice, Now(), backend.ClipLength(oneShot), false, volumeScale});
}

void AudioSource::Stop() {
  Engine* e = Engine::CurrentOrNull();
  if (!e || (main_.empty() && shots_.empty())) return;
  // Drops finished voices so that only those still sounding are told to stop.
  Prune();
  AudioBackend& backend = AudioBackend::Of(*e);
  for (const auto& s : main_) backend.Stop(s.voice);
  for (const auto& s : shots_) backend.Stop(s.voice);
  main_.clear();
  shots_.clear();
}

bool AudioSource::IsPlaying() const {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return false;
  double now = e->GameTime();
  for (const auto* list : {&main_, &shots_})
    for (const auto& s : *list)
      if (!Over(s, now)) return true;
  return false;
}

double AudioSource::Time() const {
  Engine* e = Engine::CurrentOrNull();
  if (!e || main_.empty() || Over(main_[0], e->GameTime())) return 0;
  double t = e->GameTime() - main_[0].start;
  // For a loop of 2 seconds started at 10, game time 15 gives 1.
  return main_[0].loop && main_[0].length > 0 ? std::fmod(t, main_[0].length) : t;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Apply();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}

void AudioSource::Apply() {
  // Runs on every Update, so it returns early when nothing has changed. The values are noted even
  // with nothing sounding, as later voices start with the current ones.
  if (mute_ == appliedMute_ && volume_ == appliedVolume_) return;
  appliedMute_ = mute_;
  appliedVolume_ = volume_;
  Engine* e = Engine::CurrentOrNull();
  if (!e || (main_.empty() && shots_.empty())) return;
  Prune();
  AudioBackend& backend = AudioBackend::Of(*e);
  for (const auto* list : {&main_, &shots_})
    for (const auto& s : *list) backend.SetVolume(s.voice, std::clamp(volume_ * s.scale, 0.0f, 1.0f), mute_);
}

}  // namespace platform

/*
 * Turns audio calls into a log of cues instead of sound. Start hands out a voice id and keeps the
 * request's details under it; Stop and SetVolume look the voice up there, so later cues still
 * carry its source and clip, and an unknown id is ignored.
 */
#include "platform/media/NullAudioBackend.h"

#include "platform/core/Engine.h"

namespace platform {

void NullAudioBackend::Record(AudioCue::Kind kind, const Live& v) {
  Engine* e = Engine::CurrentOrNull();
  // A cue recorded while no engine is current gets time 0.
  cues_.push_back({kind, v.source, v.clip, v.muted, v.volume, e ? e->GameTime() : 0.0});
}

AudioBackend::Voice NullAudioBackend::Start(const AudioVoiceRequest& r) {
  Voice id = next_++;
  Live v{r.source, r.clip.Name(), r.muted, r.volume};
  Record(r.oneShot ? AudioCue::Kind::OneShot : AudioCue::Kind::Play, v);
  // Comes after Record, because the move empties v.
  voices_.emplace(id, std::move(v));
  return id;
}

void NullAudioBackend::Stop(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Record(AudioCue::Kind::Stop, it->second);
  voices_.erase(it);
}

void NullAudioBackend::SetVolume(Voice voice, float volume, bool muted) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  // A change of volume alone is stored without a cue; the voice's next cue shows it.
  if (it->second.muted == muted) return;
  it->second.muted = muted;
  Record(muted ? AudioCue::Kind::Mute : AudioCue::Kind::Unmute, it->second);
}

int NullAudioBackend::Count(AudioCue::Kind kind, const std::string& clip) const {
  int n = 0;
  for (const auto& c : cues_)
    if (c.kind == kind && (clip.empty() || c.clip == clip)) ++n;
  return n;
}

int NullAudioBackend::CountAudible(AudioCue::Kind kind, const std::string& clip) const {
  int n = 0;
  for (const auto& c : cues_)
    if (c.kind == kind && !c.muted && (clip.empty() || c.clip == clip)) ++n;
  return n;
}

}  // namespace platform

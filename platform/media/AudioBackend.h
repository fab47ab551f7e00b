#pragma once
#include <cstdint>

#include "platform/media/AudioVoiceRequest.h"

namespace platform {

class Engine;

// Where audio sources send their sound. Engines choose one with
// Engine::SetService<AudioBackend>(...); with none set, a NullAudioBackend is put in on
// first use. Voices are numbered from 1; a voice ends by itself when its clip is over
// (unless it loops) or when stopped.
class AudioBackend {
 public:
  using Voice = std::uint64_t;
  virtual ~AudioBackend() = default;

  virtual Voice Start(const AudioVoiceRequest& request) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume, bool muted) = 0;
  // Seconds; what the asset database knows, unless the back end can tell better.
  virtual double ClipLength(const AudioClip& clip) { return clip.Length(); }

  static AudioBackend& Of(Engine& engine);
};

}  // namespace platform

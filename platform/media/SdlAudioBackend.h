#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/media/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

// Real sound through SDL2_mixer. Each clip's file (WAV or OGG) is decoded once and kept;
// every voice, music included, takes a mixer channel of its own. Without a sound device
// it says so in one log line and stays silent; a clip that cannot be read is reported
// once and plays as silence.
class SdlAudioBackend : public AudioBackend {
 public:
  explicit SdlAudioBackend(int channels = 32);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  Voice Start(const AudioVoiceRequest& request) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume, bool muted) override;
  double ClipLength(const AudioClip& clip) override;

  bool HasDevice() const { return open_; }
  std::size_t CachedClipCount() const { return chunks_.size(); }

 private:
  Mix_Chunk* ChunkOf(const AudioClip& clip);
  // The channel a voice still holds, or -1 when its sound is over or it was stopped.
  int ChannelOf(Voice voice) const;

  bool subsystem_ = false;
  bool open_ = false;
  int frequency_ = 0;
  int bytesPerFrame_ = 0;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null for files that failed
  std::vector<Voice> channelVoice_;                     // which voice each channel last took
  std::unordered_map<Voice, int> voiceChannel_;
  Voice next_ = 1;
  bool warnedBusy_ = false;
};

}  // namespace platform

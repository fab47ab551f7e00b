#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/media/AudioBackend.h"
#include "platform/media/AudioCue.h"

namespace platform {

// Silence that keeps a record: every start, one-shot, stop and change of mute of a
// sounding voice, in order, with its source, clip and whether it was muted. The
// default back end, and the one headless runs use.
class NullAudioBackend : public AudioBackend {
 public:
  Voice Start(const AudioVoiceRequest& request) override;
  void Stop(Voice voice) override;
  void SetVolume(Voice voice, float volume, bool muted) override;

  const std::vector<AudioCue>& Cues() const { return cues_; }
  // Cues of one kind, optionally of one clip ("" for any).
  int Count(AudioCue::Kind kind, const std::string& clip = {}) const;
  // Cues of one kind that were heard (started unmuted).
  int CountAudible(AudioCue::Kind kind, const std::string& clip = {}) const;
  void ClearCues() { cues_.clear(); }

 private:
  struct Live {
    std::string source;
    std::string clip;
    bool muted;
    float volume;
  };
  void Record(AudioCue::Kind kind, const Live& v);
  std::vector<AudioCue> cues_;
  std::unordered_map<Voice, Live> voices_;
  Voice next_ = 1;
};

}  // namespace platform

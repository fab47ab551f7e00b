#pragma once
#include <string>

namespace platform {

// One thing a NullAudioBackend was asked to do, as tests read it back.
struct AudioCue {
  enum class Kind { Play, OneShot, Stop, Mute, Unmute };
  Kind kind = Kind::Play;
  std::string source;  // object path of the audio source
  std::string clip;
  bool muted = false;  // for Play and OneShot: started silent
  float volume = 1;
  double time = 0;  // game time
};

}  // namespace platform

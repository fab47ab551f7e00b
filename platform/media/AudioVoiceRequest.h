#pragma once
#include <string>

#include "platform/assets/AudioClip.h"

namespace platform {

// What an audio source asks its back end to sound. A muted voice is started all the
// same, silent, so that unmuting lets it be heard from where it has got to.
struct AudioVoiceRequest {
  std::string source;  // the source's object path, for records and log lines
  AudioClip clip;
  float volume = 1;  // 0..1, before muting
  bool loop = false;
  bool muted = false;
  bool oneShot = false;  // on top of the source's own clip
};

}  // namespace platform

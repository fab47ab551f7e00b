/*
 * Finds the engine's audio back end, installing a silent one when none is set, so callers always
 * get a reference.
 */
#include "platform/media/AudioBackend.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/media/NullAudioBackend.h"

namespace platform {

AudioBackend& AudioBackend::Of(Engine& engine) {
  if (auto* b = engine.Service<AudioBackend>()) return *b;
  return engine.SetService<AudioBackend>(std::make_shared<NullAudioBackend>());
}

}  // namespace platform

/*
 * Looks up assets by name in the current engine and turns an empty result into a FieldError, so a
 * codec using these defaults never receives an empty asset.
 */
#include "platform/reflect/ReadContext.h"

#include "platform/core/Engine.h"
#include "platform/reflect/FieldError.h"

namespace platform {

Sprite ReadContext::LoadSprite(const std::string& name) {
  Sprite s = Engine::Current().Assets().FindSprite(name);
  if (!s) throw FieldError("missing sprite '" + name + "'");
  return s;
}

AudioClip ReadContext::LoadClip(const std::string& name) {
  AudioClip c = Engine::Current().Assets().FindClip(name);
  if (!c) throw FieldError("missing sound clip '" + name + "'");
  return c;
}

}  // namespace platform

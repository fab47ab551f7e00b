#pragma once
#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// What reading a field value needs from its surroundings: how references name
// objects (ids of a scene file, or live objects) and where assets come from.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // The object a reference id names; throws FieldError when it names nothing.
  virtual SceneObject ResolveObject(const std::string& id) = 0;
  // The object whose component is being read (the target of bindings that name none).
  virtual SceneObject Self() { return {}; }
  // Throws FieldError for an unknown asset name.
  virtual Sprite LoadSprite(const std::string& name);
  virtual AudioClip LoadClip(const std::string& name);
};

}  // namespace platform

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace platform {

class Engine;

// Components that choose their pictures at run time (not named in their scene file) say
// here, from their fields in the file, which sprites they will show first, so that an
// asynchronous load decodes those ahead too.
class PictureHints {
 public:
  // Sprite names a component of this type will show, from its object in the scene file.
  using Hint = std::function<std::vector<std::string>(const Json& component, Engine& engine)>;
  static void Register(const std::string& type, Hint hint);
  // The names hinted by `component` (an object with a "type"), added to `names`.
  static void Collect(const Json& component, Engine& engine, std::vector<std::string>& names);
  // Components of this type read the pixels of the pictures named on their object (a
  // scratch card's cover) instead of drawing them: those are decoded ahead and left for
  // the read, not uploaded ahead, unless something else in the scene names them too.
  static void RegisterPixelReader(const std::string& type);
  static bool ReadsPixels(const Json& component);
};

}  // namespace platform

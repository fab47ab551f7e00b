#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/JsonFwd.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/detail/ObjectNode.h"

namespace platform {
class Engine;
}

namespace platform::detail {

// Builds objects from the scene file format (scene files, templates, clones).
// Objects are built first and only attached to the live tree once everything has been
// read, so a faulty file leaves the running scene untouched.
class SceneBuilder {
 public:
  // Reads a whole scene file; throws SceneError naming the file, object and field.
  static Json ReadFile(const std::string& path);
  // The roots of a scene file's "objects", built but not attached.
  static std::vector<std::shared_ptr<ObjectNode>> BuildStaged(Engine& engine, const Json& sceneFile,
                                                              const std::string& source);
  static SceneObject Clone(Engine& engine, const SceneObject& original, const SceneObject& parent);
  static SceneObject Spawn(Engine& engine, const Prefab& prefab, const SceneObject& parent);
  // An object tree in the file format, references written as "#<object id>".
  static Json Snapshot(const SceneObject& object, bool worldTransform);
};

}  // namespace platform::detail

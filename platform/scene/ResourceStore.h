#pragma once
#include <map>
#include <string>

#include "platform/assets/AssetDatabase.h"
#include "platform/core/JsonFwd.h"
#include "platform/scene/Prefab.h"

namespace platform {

// Object templates by path ("Singleton/AudioManager" is assets/prefabs/Singleton/AudioManager.json).
class ResourceStore {
 public:
  explicit ResourceStore(const AssetDatabase& assets) : assets_(assets) {}
  // An empty Prefab when there is no template at that path; a template that exists but
  // cannot be read is reported in the log and also yields an empty Prefab.
  Prefab Load(const std::string& path);
  // Templates made in code (tests, generated objects).
  void Add(const std::string& path, const Json& root);

 private:
  const AssetDatabase& assets_;
  std::map<std::string, Prefab> cache_;
};

}  // namespace platform

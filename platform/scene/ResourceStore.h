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
  // The same, but one that cannot be read is not reported: for looking ahead, before
  // whoever needs it loads it (and reports it then).
  Prefab LoadQuietly(const std::string& path);
  // Templates made in code (tests, generated objects).
  void Add(const std::string& path, const Json& root);

 private:
  Prefab Read(const std::string& path, bool report);
  const AssetDatabase& assets_;
  std::map<std::string, Prefab> cache_;
};

}  // namespace platform

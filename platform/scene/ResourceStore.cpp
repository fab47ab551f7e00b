/*
 * Turns a template path into a parsed Prefab and caches it. Load and LoadQuietly share Read and
 * differ only in logging; Add puts a template straight into the same cache.
 */
#include "platform/scene/ResourceStore.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {

Prefab ResourceStore::Load(const std::string& path) { return Read(path, true); }

Prefab ResourceStore::LoadQuietly(const std::string& path) { return Read(path, false); }

Prefab ResourceStore::Read(const std::string& path, bool report) {
  // The cache is asked before the path checks and the disk, so an added template wins over a file
  // of the same path.
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  if (path.empty() || path.find("..") != std::string::npos) return {};
  auto file = assets_.PrefabPath(path);
  std::ifstream in(file);
  // A missing file is neither logged nor cached, so one created later is found by the next call.
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  try {
    auto root = std::make_shared<const Json>(ParseJsonWithComments(text.str()));
    if (!root->is_object()) {
      if (report) Log::Write("Template '" + path + "' (" + file.string() + "): expected one object");
      return {};
    }
    Prefab p(path, root);
    cache_[path] = p;
    return p;
  } catch (const std::exception& e) {
    if (report) Log::Write("Template '" + path + "' (" + file.string() + "): " + e.what());
    return {};
  }
}

void ResourceStore::Add(const std::string& path, const Json& root) {
  cache_[path] = Prefab(path, std::make_shared<const Json>(root));
}

}  // namespace platform

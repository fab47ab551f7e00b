#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/media/AnimationClip.h"

namespace platform {

class AssetDatabase;
class Engine;

// Clip files by name: assets/animations/<name>.json, each read once (a faulty file
// is remembered as faulty, so it is reported the same way every time it is asked for).
class AnimationLibrary {
 public:
  explicit AnimationLibrary(const AssetDatabase& assets) : assets_(assets) {}
  static AnimationLibrary& Of(Engine& engine);

  // Throws FieldError naming the file and what is wrong with it.
  std::shared_ptr<const AnimationClip> Load(const std::string& name);
  // A clip made in code, found by its name before any file.
  void Add(AnimationClip clip);
  std::filesystem::path PathOf(const std::string& name) const;

 private:
  struct Entry {
    std::shared_ptr<const AnimationClip> clip;
    std::string error;
  };
  const AssetDatabase& assets_;
  std::map<std::string, Entry> clips_;
};

}  // namespace platform

#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"

namespace platform {

// Assets by name. Source assets (scenes, prefabs, animations) are read as written;
// built assets are the sprites rendered from SVG and the synthesized sound:
//   <built>/sprites/<name>.png, <built>/sound/<name>.wav|.ogg
class AssetDatabase {
 public:
  AssetDatabase(std::filesystem::path sourceRoot, std::filesystem::path builtRoot);

  Sprite FindSprite(const std::string& name) const;
  AudioClip FindClip(const std::string& name) const;
  // Sprites and clips that exist only in memory (tests, generated pictures).
  Sprite AddSprite(const std::string& name, int width, int height, float pixelsPerUnit = 200.0f,
                   const std::filesystem::path& file = {});
  AudioClip AddClip(const std::string& name, double seconds, const std::filesystem::path& file = {});

  const std::filesystem::path& SourceRoot() const { return sourceRoot_; }
  const std::filesystem::path& BuiltRoot() const { return builtRoot_; }
  std::filesystem::path ScenePath(const std::string& sceneName) const;
  std::filesystem::path PrefabPath(const std::string& resourcePath) const;
  std::size_t SpriteCount() const;
  std::vector<std::string> SpriteNames() const;

 private:
  void ScanOnce() const;
  std::filesystem::path sourceRoot_;
  std::filesystem::path builtRoot_;
  mutable bool scanned_ = false;
  mutable std::map<std::string, std::shared_ptr<const SpriteAsset>> sprites_;
  mutable std::map<std::string, std::shared_ptr<const ClipAsset>> clips_;
};

}  // namespace platform

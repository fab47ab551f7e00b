#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

struct EngineOptions {
  bool headless = true;
  // Scenes, prefabs and other source assets; rendered sprites and sound. Empty: the
  // assets folder beside the executable's folder (AssetFolder).
  std::filesystem::path sourceAssets;
  std::filesystem::path builtAssets;
  // Where stored settings live; empty: the user's data folder (XDG).
  std::filesystem::path dataDir;
  // Where captured pictures go; empty: the user's pictures folder (XDG).
  std::filesystem::path picturesDir;
  std::optional<std::uint64_t> seed;
  double fixedStep = 1.0 / 60.0;
  // Keep stored settings in memory only (tests that do not care about the store).
  bool memorySettings = false;
};

}  // namespace platform

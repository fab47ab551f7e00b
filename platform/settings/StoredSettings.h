#pragma once
#include <string>

namespace platform {

// The player's stored settings for game code; reading an absent key gives the default.
// A change answers true once it is on disk.
class StoredSettings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool SetInt(const std::string& key, int value);
  static bool SetFloat(const std::string& key, float value);
  static bool SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static bool DeleteKey(const std::string& key);
  static bool DeleteAll();
};

}  // namespace platform

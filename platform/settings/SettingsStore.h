#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform {

// Stored settings: int, float and string values by key, in SQLite (WAL mode). Every
// write is durable when the call returns. A damaged store is moved aside with one log
// line; what could still be read from it is carried over and the game goes on.
class SettingsStore {
 public:
  explicit SettingsStore(const std::filesystem::path& file);
  static SettingsStore InMemory();
  SettingsStore(SettingsStore&& o) noexcept;
  SettingsStore& operator=(SettingsStore&&) = delete;
  ~SettingsStore();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  // Every stored key, in order.
  std::vector<std::string> Keys() const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  const std::filesystem::path& File() const { return file_; }
  // True when the store works only in memory (no file, or the file could not be used).
  bool MemoryOnly() const { return db_ == nullptr; }

 private:
  using Value = std::variant<int, double, std::string>;
  SettingsStore() = default;
  bool Open();
  void Salvage(const std::filesystem::path& damaged);
  void Write(const std::string& key, const Value& v);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  // Every value, mirrored in memory so that reads never touch the disk.
  std::map<std::string, Value> values_;
};

}  // namespace platform

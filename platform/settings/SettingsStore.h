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
// line; what could still be read from it is carried over and the game goes on. A store
// that cannot be opened or written just now (locked, full, read-only) is left alone:
// the game runs from what could be read, and changes wait in memory until a later
// write gets through.
class SettingsStore {
 public:
  using Value = std::variant<int, double, std::string>;

  explicit SettingsStore(const std::filesystem::path& file);
  static SettingsStore InMemory();
  SettingsStore(SettingsStore&& o) noexcept;
  SettingsStore& operator=(SettingsStore&&) = delete;
  ~SettingsStore();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // True when the value is on disk (or, for an in-memory store, kept). False when it
  // was refused, or is only in memory for now and will be tried again.
  bool SetInt(const std::string& key, int value);
  bool SetFloat(const std::string& key, float value);
  bool SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  // Every stored key, in order.
  std::vector<std::string> Keys() const;
  bool DeleteKey(const std::string& key);
  bool DeleteAll();
  // Tries again to write the changes kept in memory; true when none are left.
  bool Retry();
  // Reads one value from the file itself, not from the copy in memory (for checks).
  std::optional<Value> ReadFromFile(const std::string& key, std::string* error = nullptr) const;

  const std::filesystem::path& File() const { return file_; }
  // True when the store works only in memory (no file, or the file could not be used).
  bool MemoryOnly() const { return db_ == nullptr; }
  // Changes not yet on disk.
  std::size_t Unwritten() const { return pending_.size() + (pendingClear_ ? 1 : 0); }

 private:
  enum class Opened { Ok, Damaged, Unavailable };
  SettingsStore() = default;
  Opened Connect(std::map<std::string, Value>& rows, std::string& reason);
  void Salvage(const std::filesystem::path& damaged);
  bool Flush();
  bool Store(const std::string& key, const std::optional<Value>& v);
  void Defer(const std::string& why);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  // Every value, mirrored in memory so that reads never touch the disk.
  std::map<std::string, Value> values_;
  // Changes that did not reach the disk yet (no value: a deletion).
  std::map<std::string, std::optional<Value>> pending_;
  bool pendingClear_ = false;
  // Set when the file exists but cannot be used now; later writes try to reach it.
  bool deferred_ = false;
  bool saidDeferred_ = false;
};

}  // namespace platform

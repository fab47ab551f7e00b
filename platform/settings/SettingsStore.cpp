#include "platform/settings/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc == SQLITE_OK;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : file_(file) {
  if (!Open()) Salvage(file_);
}

SettingsStore SettingsStore::InMemory() { return SettingsStore(); }

SettingsStore::SettingsStore(SettingsStore&& o) noexcept
    : file_(std::move(o.file_)), db_(o.db_), values_(std::move(o.values_)) {
  o.db_ = nullptr;
}

SettingsStore::~SettingsStore() {
  if (db_) sqlite3_close(db_);
}

bool SettingsStore::Open() {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::string error;
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = db_ ? sqlite3_errmsg(db_) : "cannot open";
  } else {
    sqlite3_busy_timeout(db_, 2000);
    bool ok = Exec(db_, "PRAGMA journal_mode=WAL;", &error) && Exec(db_, "PRAGMA synchronous=FULL;", &error) &&
              Exec(db_,
                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                   "ival INTEGER, fval REAL, sval TEXT);",
                   &error);
    if (ok) {
      sqlite3_stmt* check = nullptr;
      ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check;", -1, &check, nullptr) == SQLITE_OK &&
           sqlite3_step(check) == SQLITE_ROW &&
           std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
      sqlite3_finalize(check);
      if (!ok) error = "integrity check failed";
    }
    if (ok) {
      sqlite3_stmt* st = nullptr;
      ok = sqlite3_prepare_v2(db_, "SELECT key, kind, ival, fval, sval FROM settings;", -1, &st, nullptr) == SQLITE_OK;
      int rc = SQLITE_ROW;
      while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto* k = sqlite3_column_text(st, 0);
        if (!k) continue;  // a row without a key cannot be asked for; the others still count
        std::string key = reinterpret_cast<const char*>(k);
        int kind = sqlite3_column_int(st, 1);
        if (kind == kInt) values_[key] = static_cast<int>(sqlite3_column_int64(st, 2));
        else if (kind == kFloat) values_[key] = sqlite3_column_double(st, 3);
        else {
          auto* t = sqlite3_column_text(st, 4);
          values_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
        }
      }
      if (ok && rc != SQLITE_DONE) {
        ok = false;
        error = sqlite3_errmsg(db_);
      }
      sqlite3_finalize(st);
    }
    if (ok) return true;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  values_.clear();
  Log::Write("Stored settings at " + file_.string() + " cannot be used: " + error);
  return false;
}

// Reads what can still be read from a damaged store, moves it aside and starts a new
// one with those values.
void SettingsStore::Salvage(const std::filesystem::path& damaged) {
  std::map<std::string, Value> rescued;
  sqlite3* old = nullptr;
  if (sqlite3_open_v2(damaged.c_str(), &old, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(old, "SELECT key, kind, ival, fval, sval FROM settings;", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        auto* k = sqlite3_column_text(st, 0);
        if (!k) continue;
        std::string key = reinterpret_cast<const char*>(k);
        int kind = sqlite3_column_int(st, 1);
        if (kind == kInt) rescued[key] = static_cast<int>(sqlite3_column_int64(st, 2));
        else if (kind == kFloat) rescued[key] = sqlite3_column_double(st, 3);
        else if (auto* t = sqlite3_column_text(st, 4)) rescued[key] = std::string(reinterpret_cast<const char*>(t));
      }
    }
    sqlite3_finalize(st);
  }
  if (old) sqlite3_close(old);

  auto stamp = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
  auto aside = damaged;
  aside += ".damaged-" + stamp;
  std::error_code ec;
  std::filesystem::rename(damaged, aside, ec);
  for (const char* side : {"-wal", "-shm"}) {
    auto from = damaged;
    from += side;
    auto to = aside;
    to += side;
    std::error_code ignore;
    if (std::filesystem::exists(from, ignore)) std::filesystem::rename(from, to, ignore);
  }
  Log::Write("Stored settings were damaged and are kept aside as " + aside.string() + "; " +
             std::to_string(rescued.size()) + " value(s) could be read and are carried over");
  if (ec || !Open()) {
    db_ = nullptr;
    Log::Write("Stored settings: running from memory only; changes will not be kept");
  }
  for (const auto& [k, v] : rescued) Write(k, v);
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<double>(it->second)) return defaultValue;
  return static_cast<float>(std::get<double>(it->second));
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return defaultValue;
  return std::get<std::string>(it->second);
}

void SettingsStore::SetInt(const std::string& key, int value) { Write(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Write(key, static_cast<double>(value)); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::Write(const std::string& key, const Value& v) {
  values_[key] = v;
  if (!db_) return;
  sqlite3_stmt* st = nullptr;
  const char* sql = "INSERT OR REPLACE INTO settings (key, kind, ival, fval, sval) VALUES (?1, ?2, ?3, ?4, ?5);";
  bool ok = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int>(&v)) {
      sqlite3_bind_int(st, 2, kInt);
      sqlite3_bind_int64(st, 3, *i);
    } else if (auto* d = std::get_if<double>(&v)) {
      sqlite3_bind_int(st, 2, kFloat);
      sqlite3_bind_double(st, 4, *d);
    } else {
      sqlite3_bind_int(st, 2, kString);
      sqlite3_bind_text(st, 5, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
    }
    ok = sqlite3_step(st) == SQLITE_DONE;
  }
  if (!ok) Log::Write("Stored settings: writing '" + key + "' failed: " + sqlite3_errmsg(db_));
  sqlite3_finalize(st);
}

void SettingsStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  if (!db_) return;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1;", -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) Log::Write("Stored settings: deleting '" + key + "' failed");
  }
  sqlite3_finalize(st);
}

void SettingsStore::DeleteAll() {
  values_.clear();
  if (db_ && !Exec(db_, "DELETE FROM settings;")) Log::Write("Stored settings: deleting all values failed");
}

}  // namespace platform

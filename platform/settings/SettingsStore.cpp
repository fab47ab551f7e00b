/*
 * Answers the getters from a map in memory and copies each change to a table in an SQLite file.
 * The constructor opens the file through Connect; a damaged file goes to Salvage, and one that
 * cannot be opened for writing is read as far as possible and tried again later. A change goes to
 * values_ and pending_ first, then Retry has Flush write whatever waits, and what fails stays in
 * pending_ for the next attempt. Without an open db_, deferred_ tells a file worth trying again
 * from a store that lives in memory only.
 */
#include "platform/settings/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// These numbers are stored in the kind column, so changing one would misread the files already
// written.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };
constexpr int kBusyMs = 2000;
// While changes wait for a store held by someone else, a retry may not stall the game.
constexpr int kRetryBusyMs = 50;

int Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  // SQLite may fail without giving a message; the general text for the code is used then. Freeing
  // a null message is allowed.
  if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
  sqlite3_free(msg);
  return rc;
}

// Only these mean the file itself is bad; busy, full, read-only and the like do not.
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

// SQLite's message, with the operating system's reason when there is one.
std::string Reason(sqlite3* db, int rc) {
  // A failed open can leave no handle at all, and then only the code can be explained.
  std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  int sys = db ? sqlite3_system_errno(db) : 0;
  if (sys != 0) m += " (" + std::generic_category().message(sys) + ")";
  return m;
}

// Reads every row; a row without a key cannot be asked for and is skipped.
int ReadRows(sqlite3* db, std::map<std::string, SettingsStore::Value>& rows) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM settings;", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  // Rows are stored as they are read, so after an error part way the map still holds those before
  // it. RescueRead relies on this.
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto* k = sqlite3_column_text(st, 0);
    if (!k) continue;
    std::string key = reinterpret_cast<const char*>(k);
    int kind = sqlite3_column_int(st, 1);
    if (kind == kInt) rows[key] = static_cast<int>(sqlite3_column_int64(st, 2));
    else if (kind == kFloat) rows[key] = sqlite3_column_double(st, 3);
    else if (auto* t = sqlite3_column_text(st, 4)) rows[key] = std::string(reinterpret_cast<const char*>(t));
    else rows[key] = std::string();
  }
  // A connection does not close while a statement on it is unfinished, so this has to happen on
  // the error path too.
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Escapes every byte that could have a meaning in a URI: a "?" in a folder name would otherwise
// start the parameters. A space, 0x20, becomes "%20", the high four bits giving the 2 and the low
// four the 0.
std::string ImmutableUri(const fs::path& p) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file:";
  for (unsigned char c : p.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "?immutable=1";
}

// What can be read without writing anything: a plain read-only open first (it sees
// the write-ahead log), then one that ignores locks and the log (the main file only).
std::map<std::string, SettingsStore::Value> RescueRead(const fs::path& file) {
  std::map<std::string, SettingsStore::Value> rows;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return rows;
  for (bool immutable : {false, true}) {
    sqlite3* db = nullptr;
    int rc = immutable
                 ? sqlite3_open_v2(ImmutableUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                 : sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::map<std::string, SettingsStore::Value> got;
    if (rc == SQLITE_OK) rc = ReadRows(db, got);
    // SQLite usually hands out a handle even when the open fails, and it must be closed as well.
    if (db) sqlite3_close(db);
    // The larger set wins, so a second attempt that reads less does not throw away what the first
    // one found. A clean read ends the loop, even with no rows.
    if (got.size() > rows.size()) rows = std::move(got);
    if (rc == SQLITE_OK) break;
  }
  return rows;
}

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& file) : file_(file) {
  std::string reason;
  std::map<std::string, Value> rows;
  switch (Connect(rows, reason)) {
    case Opened::Ok:
      // Taken over only on success, since a failed Connect may have filled rows in part.
      values_ = std::move(rows);
      return;
    case Opened::Damaged:
      Log::Write("Stored settings at " + file_.string() + " cannot be used: " + reason);
      Salvage(file_);
      return;
    case Opened::Unavailable:
      values_ = RescueRead(file_);
      // deferred_ lets Flush try the file again; saidDeferred_ keeps Defer from logging the same
      // trouble a second time.
      deferred_ = saidDeferred_ = true;
      Log::Write("Stored settings at " + file_.string() + " cannot be opened for writing: " + reason +
                 "; running from " + std::to_string(values_.size()) +
                 " value(s) read from it; changes are kept in memory and written when it can be opened");
      return;
  }
}

// Has neither a path nor a connection, and the empty path is what makes its setters report
// success.
SettingsStore SettingsStore::InMemory() { return SettingsStore(); }

SettingsStore::SettingsStore(SettingsStore&& o) noexcept
    : file_(std::move(o.file_)),
      db_(o.db_),
      values_(std::move(o.values_)),
      pending_(std::move(o.pending_)),
      pendingClear_(o.pendingClear_),
      deferred_(o.deferred_),
      saidDeferred_(o.saidDeferred_) {
  // Only one object may close the connection. Clearing deferred_ as well keeps the moved-from
  // store from opening the file by itself.
  o.db_ = nullptr;
  o.deferred_ = false;
}

SettingsStore::~SettingsStore() {
  if (db_) sqlite3_close(db_);
}

// Opens the file, prepares the table, checks the contents and reads them into rows. db_ is set
// only at the very end, so a failure leaves the store without a connection, and the local one is
// closed by fail.
SettingsStore::Opened SettingsStore::Connect(std::map<std::string, Value>& rows, std::string& reason) {
  std::error_code ec;
  auto status = fs::status(file_, ec);
  // A pipe or a device under that name would block or mislead the open.
  if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
    reason = "it is not a regular file";
    return Opened::Unavailable;
  }
  if (file_.has_parent_path()) {
    fs::create_directories(file_.parent_path(), ec);
    if (ec) {
      reason = "cannot make the folder " + file_.parent_path().string() + ": " + ec.message();
      return Opened::Unavailable;
    }
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code, std::string why) {
    reason = std::move(why);
    if (db) sqlite3_close(db);
    return IsDamage(code) ? Opened::Damaged : Opened::Unavailable;
  };
  if (rc != SQLITE_OK) return fail(rc, Reason(db, rc));
  // Set before the first statement, because each of those below may have to wait for another
  // connection's lock.
  sqlite3_busy_timeout(db, deferred_ ? kRetryBusyMs : kBusyMs);
  // SQLite can report a successful open although it had to fall back to read-only. Asking here
  // finds that out before a setting is changed.
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  std::string error;
  // With write-ahead logging, FULL is the level that syncs the log at every commit, so a finished
  // write survives a power cut.
  for (const char* sql : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=FULL;",
                          "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                          "ival INTEGER, fval REAL, sval TEXT);"}) {
    rc = Exec(db, sql, &error);
    if (rc != SQLITE_OK) return fail(rc, Reason(db, rc));
  }
  sqlite3_stmt* check = nullptr;
  // A sound file gives the single row "ok"; otherwise the first row describes a problem. The
  // statement itself succeeds in both cases, so a bad verdict is passed on as SQLITE_CORRUPT to be
  // classed as damage.
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &check, nullptr);
  std::string verdict;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      auto* t = sqlite3_column_text(check, 0);
      verdict = t ? reinterpret_cast<const char*>(t) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_OK) return fail(rc, Reason(db, rc));
  if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + verdict);
  rc = ReadRows(db, rows);
  if (rc != SQLITE_OK) return fail(rc, Reason(db, rc));
  db_ = db;
  return Opened::Ok;
}

// Reads what can still be read from a damaged store, moves it aside and starts a new
// one with those values.
void SettingsStore::Salvage(const std::filesystem::path& damaged) {
  // Has to come before the rename, while the file and its log still have the names SQLite looks
  // for.
  std::map<std::string, Value> rescued = RescueRead(damaged);
  // The clock's tick count gives each damaged copy a name of its own, so an earlier one is kept.
  auto stamp = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
  auto aside = damaged;
  aside += ".damaged-" + stamp;
  std::error_code ec;
  fs::rename(damaged, aside, ec);
  if (ec) {
    values_ = std::move(rescued);
    Log::Write("Stored settings at " + damaged.string() + " are damaged and cannot be moved aside (" + ec.message() +
               "); running from memory only; changes will not be kept");
    return;
  }
  // The log belongs to the database beside it: it may hold values the main file lacks, and the new
  // store must not start next to an old one. The suffix goes after the new name, where SQLite
  // expects it.
  for (const char* side : {"-wal", "-shm"}) {
    auto from = damaged;
    from += side;
    auto to = aside;
    to += side;
    std::error_code ignore;
    if (fs::exists(from, ignore)) fs::rename(from, to, ignore);
  }
  Log::Write("Stored settings were damaged and are kept aside as " + aside.string() + "; " +
             std::to_string(rescued.size()) + " value(s) could be read and are carried over");
  std::string reason;
  std::map<std::string, Value> rows;
  // db_ stays null if this fails, and with deferred_ false the file is not tried again.
  if (Connect(rows, reason) != Opened::Ok) {
    values_ = std::move(rescued);
    Log::Write("Stored settings: running from memory only (" + reason + "); changes will not be kept");
    return;
  }
  values_ = std::move(rows);
  // The rescued values are shown at once and also queued, because the new file does not hold them
  // until Flush has written them.
  for (const auto& [k, v] : rescued) {
    values_[k] = v;
    pending_[k] = v;
  }
  Flush();
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  // A value of another type counts as missing and is not converted: after SetInt("volume", 3),
  // GetFloat("volume", 1) returns 1.
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
  return std::get<int>(it->second);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<double>(it->second)) return defaultValue;
  // The stored double came from a float, and every float fits a double exactly, so SetFloat's
  // value comes back unchanged.
  return static_cast<float>(std::get<double>(it->second));
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return defaultValue;
  return std::get<std::string>(it->second);
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

bool SettingsStore::SetInt(const std::string& key, int value) { return Store(key, value); }
bool SettingsStore::SetFloat(const std::string& key, float value) {
  if (std::isnan(value)) {
    // SQLite keeps NaN as NULL, which reads back as 0: refuse it here instead.
    Log::Write("Stored settings: '" + key + "' was not written: the value is not a number");
    return false;
  }
  return Store(key, static_cast<double>(value));
}
bool SettingsStore::SetString(const std::string& key, const std::string& value) { return Store(key, value); }

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

// An empty optional in pending_ means "delete this key", which differs from a key that is not
// there and needs no write.
bool SettingsStore::DeleteKey(const std::string& key) { return Store(key, std::nullopt); }

bool SettingsStore::DeleteAll() {
  values_.clear();
  // Changes still waiting are dropped, since the clear would remove them anyway. Those made later
  // are kept, as Flush clears first.
  pending_.clear();
  if (!db_ && !deferred_) return file_.empty();
  pendingClear_ = true;
  return Retry();
}

// Memory is changed first, so the getters see the new value even when writing fails. The result
// tells whether the change is kept as this store is meant to keep it: in the file, or in memory
// for a store without one.
bool SettingsStore::Store(const std::string& key, const std::optional<Value>& v) {
  if (v) values_[key] = *v;
  else values_.erase(key);
  // An in-memory store keeps its values by design; a broken one cannot keep them.
  if (!db_ && !deferred_) return file_.empty();
  // A later change to the same key replaces the waiting one. Setting 3 and then 5 while the file
  // is locked writes just the 5.
  pending_[key] = v;
  return Retry();
}

bool SettingsStore::Retry() {
  if (Unwritten() == 0) return true;
  if (Flush()) {
    // Defer shortened the wait; once everything is written the normal one applies again.
    if (db_) sqlite3_busy_timeout(db_, kBusyMs);
    if (saidDeferred_) {
      Log::Write("Stored settings at " + file_.string() + " are written again");
      saidDeferred_ = false;
    }
    return true;
  }
  return false;
}

// Writes what waits in memory, opening the file first when that failed before.
bool SettingsStore::Flush() {
  if (!db_) {
    if (!deferred_) return false;
    std::string reason;
    std::map<std::string, Value> rows;
    Opened got = Connect(rows, reason);
    if (got == Opened::Damaged) {
      Log::Write("Stored settings at " + file_.string() + " cannot be used: " + reason);
      // Salvage fills and flushes pending_ with the rescued values, so the caller's own changes
      // are put aside first and laid over them afterwards.
      auto keep = std::move(pending_);
      bool clear = pendingClear_;
      pending_.clear();
      pendingClear_ = false;
      deferred_ = false;
      Salvage(file_);
      // A waiting DeleteAll covers the rescued values too. Here they leave memory; pendingClear_,
      // set again below, removes them from the new file.
      if (clear) values_.clear();
      for (const auto& [k, v] : keep) {
        if (v) values_[k] = *v;
        else values_.erase(k);
      }
      if (!db_) return false;
      pending_ = std::move(keep);
      pendingClear_ = clear;
      // This goes one level deep only: db_ is set now, so the opening branch is skipped.
      return Flush();
    }
    if (got != Opened::Ok) {
      Defer(reason);
      return false;
    }
    deferred_ = false;
    // The file may hold values the rescue read could not see; the changes go on top.
    if (!pendingClear_) values_ = std::move(rows);
    else values_.clear();
    // With a=1 and b=2 in the file, and a=5 and a deletion of b waiting, the map ends up with just
    // a=5.
    for (const auto& [k, v] : pending_) {
      if (v) values_[k] = *v;
      else values_.erase(k);
    }
  }
  // The clear goes before the waiting changes because they were made after it; the other way round
  // it would wipe them.
  if (pendingClear_) {
    int rc = Exec(db_, "DELETE FROM settings;");
    if (rc != SQLITE_OK) {
      Defer(Reason(db_, rc));
      return false;
    }
    pendingClear_ = false;
  }
  // Each change is committed by itself and leaves the queue only once written, so a failure keeps
  // that one and all after it. Writing the same change twice gives the same row, so a repeat does
  // no harm.
  while (!pending_.empty()) {
    auto it = pending_.begin();
    const std::string& key = it->first;
    sqlite3_stmt* st = nullptr;
    const char* sql = it->second
                          ? "INSERT OR REPLACE INTO settings (key, kind, ival, fval, sval) VALUES (?1, ?2, ?3, ?4, ?5);"
                          : "DELETE FROM settings WHERE key = ?1;";
    int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // Only the column for the value's type is bound; the other two stay NULL, and kind tells a
      // reader which one counts.
      if (it->second) {
        const Value& v = *it->second;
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
      }
      rc = sqlite3_step(st);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // Built before the statement is finalized and the entry erased: key refers into that entry,
    // and the message should describe the failed step.
    std::string why = rc == SQLITE_OK ? "" : "writing '" + key + "' failed: " + Reason(db_, rc);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) {
      Defer(why);
      return false;
    }
    pending_.erase(it);
  }
  return true;
}

void SettingsStore::Defer(const std::string& why) {
  // Every later change tries the file again, so the full wait of two seconds would be felt each
  // time.
  if (db_) sqlite3_busy_timeout(db_, kRetryBusyMs);
  if (saidDeferred_) return;
  saidDeferred_ = true;
  Log::Write("Stored settings at " + file_.string() + ": " + why +
             "; changes are kept in memory and written when the store can be reached");
}

// Reads the file through a connection of its own and ignores values_ and pending_, so a change
// still waiting to be written does not show. An absent key gives an empty result with its own
// reason, distinct from a failed read.
std::optional<SettingsStore::Value> SettingsStore::ReadFromFile(const std::string& key, std::string* error) const {
  auto fail = [&](const std::string& why) -> std::optional<Value> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (file_.empty()) return fail("the store has no file");
  std::error_code ec;
  if (!fs::is_regular_file(file_, ec)) return fail(file_.string() + " is not a file");
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::optional<Value> out;
  std::string why;
  sqlite3_stmt* st = nullptr;
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyMs);
    rc = sqlite3_prepare_v2(db, "SELECT kind, ival, fval, sval FROM settings WHERE key = ?1;", -1, &st, nullptr);
  }
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      int kind = sqlite3_column_int(st, 0);
      if (kind == kInt) out = static_cast<int>(sqlite3_column_int64(st, 1));
      else if (kind == kFloat) out = sqlite3_column_double(st, 2);
      else if (auto* t = sqlite3_column_text(st, 3)) out = std::string(reinterpret_cast<const char*>(t));
      else out = std::string();
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      why = "no value under '" + key + "' in " + file_.string();
      rc = SQLITE_OK;
    }
  }
  // The reason is taken from the handle, so this has to come before the close.
  if (rc != SQLITE_OK) why = "cannot read " + file_.string() + ": " + Reason(db, rc);
  sqlite3_finalize(st);
  if (db) sqlite3_close(db);
  if (!out) return fail(why);
  return out;
}

}  // namespace platform

#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace testing_support {

// Another program holding a settings file's lock, as a second copy of the game would.
class StoreLock {
 public:
  // Exclusive: nobody else may even read (possible only while no one else has it open);
  // otherwise only writing is held off.
  explicit StoreLock(const std::filesystem::path& file, bool exclusive = true) {
    sqlite3_open(file.c_str(), &db_);
    const char* sql = exclusive ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE settings SET kind = kind;"
                                : "BEGIN IMMEDIATE; UPDATE settings SET kind = kind;";
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock() { Release(); }
  void Release() {
    if (!db_) return;
    sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace testing_support

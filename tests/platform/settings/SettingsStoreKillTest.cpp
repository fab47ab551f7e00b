#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>

#include "platform/core/WordNumber.h"
#include "platform/settings/SettingsStore.h"

namespace fs = std::filesystem;
using platform::SettingsStore;

namespace {

struct Ack {
  int key;
  int value;
};

constexpr int kKeys = 37;

// The write loop of a game that is about to be killed: every write it was told is on
// disk goes down the pipe.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int round, int out) {
  SettingsStore s(file);
  for (int i = 0;; ++i) {
    Ack a{i % kKeys, round * 100000 + i};
    if (s.SetInt("k" + std::to_string(a.key), a.value)) {
      if (::write(out, &a, sizeof a) != static_cast<ssize_t>(sizeof a)) ::_exit(3);
    }
    if (i % 7 == 0) s.SetString("name", std::string(static_cast<std::size_t>(i % 300), 'x'));
  }
}

std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return verdict;
}

// Kills the writer with SIGKILL after a random number of acknowledged writes, again and
// again on the same store; after every kill the store must open cleanly and hold every
// acknowledged value (or a later one of the same key).
TEST(SettingsStoreKillTest, NoAcknowledgedWriteIsLostToAKill) {
  long long rounds = 100;
  if (const char* env = std::getenv("SLEEPOVER_KILL_ROUNDS"))
    rounds = platform::WordNumber::WholeOrThrow(env, 1, 1'000'000, "SLEEPOVER_KILL_ROUNDS");
  fs::path dir = fs::temp_directory_path() / ("sleepover-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "settings.db";
  std::mt19937 random(2024);
  std::map<int, int> acked;
  long long writes = 0;
  for (int round = 0; round < rounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipeFds[0]);
      WriteUntilKilled(file, round, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    const int killAfter = std::uniform_int_distribution<int>(0, 40)(random);
    int seen = 0;
    Ack a{};
    bool killed = false;
    while (::read(pipeFds[0], &a, sizeof a) == static_cast<ssize_t>(sizeof a)) {
      acked[a.key] = a.value;
      ++writes;
      if (++seen > killAfter && !killed) {
        ::kill(pid, SIGKILL);
        killed = true;  // what is still in the pipe was acknowledged too
      }
    }
    if (!killed) ::kill(pid, SIGKILL);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

    ASSERT_EQ(IntegrityCheck(file), "ok") << "round " << round;
    SettingsStore s(file);
    ASSERT_FALSE(s.MemoryOnly()) << "round " << round;
    for (const auto& [key, value] : acked)
      ASSERT_GE(s.GetInt("k" + std::to_string(key), -1), value) << "key k" << key << " in round " << round;
    for (const auto& e : fs::directory_iterator(dir))
      ASSERT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << "round " << round;
  }
  std::cout << "kill test: " << rounds << " kills, " << writes << " acknowledged writes, none lost\n";
  fs::remove_all(dir);
}

}  // namespace

/*
 * Runs the settings store on real files, both healthy ones and ones that are damaged, locked or
 * impossible to create. Many tests write through one store and open another on the same file,
 * because a store can answer from memory and only a fresh one shows what reached the disk. For
 * failures they also read the process-wide log and look for files set aside next to the store.
 * SetUp gives each test an empty folder and an empty log, and both matter to the tests that expect
 * something to be absent.
 */
#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "platform/core/Log.h"
#include "tests/support/StoreLock.h"

namespace fs = std::filesystem;
using platform::SettingsStore;

namespace {

// Gives each test its own folder, a store path inside it that does not exist yet, and helpers to
// look at the results from outside the store.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes running side by side from deleting each
    // other's files. Names of parameterised tests contain a slash, so the folder can be nested and
    // needs create_directories.
    dir = fs::temp_directory_path() / ("sleepover-settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "settings.db";
    // Lines from an earlier test in the same process would otherwise upset the checks that
    // "damaged" was not logged.
    platform::Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }
  // Looks only directly inside dir, and the order of the result is not defined; callers use the
  // count, or the first entry once they know there is just one.
  std::vector<fs::path> Aside() {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
    return out;
  }
  // Runs SQL on the store's file from outside, as another program (or a bad write) would.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg);
    // msg stays null on success, and a string must not be built from null. The text is copied
    // before sqlite3_free releases it.
    std::string error = msg ? msg : "";
    sqlite3_free(msg);
    // Closing comes before the assertion, because a failed ASSERT returns at once and would leave
    // the connection open.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error;
  }
  std::string LogText() {
    std::string all;
    for (auto& l : platform::Log::Lines()) all += l + "\n";
    return all;
  }
  fs::path dir, file;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopenWithTheirTypes) {
  {
    // The block ends this store before the next one opens, so the values checked below must come
    // from the file.
    SettingsStore s(file);
    s.SetInt("isLocked", 2);
    s.SetFloat("BGMVolume", 0.5f);
    s.SetString("Level", "1101");
    s.SetInt("gone", 1);
    s.DeleteKey("gone");
  }
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("isLocked"), 2);
  EXPECT_FLOAT_EQ(s.GetFloat("BGMVolume"), 0.5f);
  EXPECT_EQ(s.GetString("Level"), "1101");
  EXPECT_FALSE(s.HasKey("gone"));
  EXPECT_EQ(s.GetInt("Money", 87), 87);
  EXPECT_EQ(s.GetInt("Level", -1), -1);  // a string is not an int
  EXPECT_FALSE(s.MemoryOnly());
}

TEST_F(SettingsStoreTest, EveryWriteIsOnDiskWhenTheCallReturns) {
  SettingsStore writer(file);
  writer.SetInt("CoinCount", 12);
  SettingsStore reader(file);  // a second connection sees it without the first closing
  EXPECT_EQ(reader.GetInt("CoinCount"), 12);
}

TEST_F(SettingsStoreTest, DeleteAllEmptiesTheStore) {
  {
    SettingsStore s(file);
    s.SetInt("a", 1);
    s.SetString("b", "x");
    s.DeleteAll();
  }
  SettingsStore s(file);
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_FALSE(s.HasKey("b"));
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideWithOneLineAndTheGameGoesOn) {
  // The temporary stream is flushed and closed at the end of this statement, so the text is on
  // disk before the store opens.
  std::ofstream(file) << "this is not a database, just some words that went wrong";
  SettingsStore s(file);
  auto lines = platform::Log::Lines();
  int damagedLines = 0;
  // Each comparison adds 1 or 0, which counts the matching lines; two reports of the same damage
  // would fail the test.
  for (auto& l : lines) damagedLines += l.find("damaged and are kept aside") != std::string::npos;
  EXPECT_EQ(damagedLines, 1);
  ASSERT_EQ(Aside().size(), 1u);
  std::ifstream kept(Aside()[0]);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_NE(text.find("just some words"), std::string::npos);  // nothing stored is lost
  EXPECT_EQ(s.GetInt("isLocked", 0), 0);
  s.SetInt("isLocked", 1);
  SettingsStore again(file);
  EXPECT_EQ(again.GetInt("isLocked"), 1);
}

TEST_F(SettingsStoreTest, JunkAfterTheLastPageLosesNoValue) {
  {
    SettingsStore s(file);
    s.SetInt("isLocked", 2);
    s.SetString("Level", "11");
  }
  auto size = fs::file_size(file);
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Seeking past the end leaves three pages that read as zeros, followed by one page of junk:
    // the file grows by 16384 bytes while its original pages stay untouched.
    f.seekp(static_cast<std::streamoff>(size) + 4096 * 3);
    f << std::string(4096, '\x5a');
  }
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("isLocked"), 2);
  EXPECT_EQ(s.GetString("Level"), "11");
}

TEST_F(SettingsStoreTest, RowWithoutAKeyIsSkippedAndTheOthersAreRead) {
  {
    SettingsStore s(file);
    s.SetInt("isLocked", 2);
  }
  // Sql asserts that the insert succeeds, so the test relies on the table accepting a null key.
  // One such row must neither hide the others nor get the file set aside.
  Sql("INSERT INTO settings (key, kind, ival) VALUES (NULL, 0, 5);");
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("isLocked"), 2);
  EXPECT_FALSE(s.MemoryOnly());
  EXPECT_TRUE(Aside().empty());
}

TEST_F(SettingsStoreTest, LockedStoreIsLeftAloneAndLaterChangesReachItOnceFree) {
  {
    SettingsStore s(file);
    s.SetInt("isLocked", 2);
  }
  // The lock is taken before the store opens, so even the first read meets it. A busy file must
  // not be mistaken for a damaged one.
  testing_support::StoreLock other(file);
  SettingsStore s(file);
  EXPECT_TRUE(Aside().empty());
  EXPECT_EQ(s.GetInt("isLocked"), 2);  // read past the lock
  std::string log = LogText();
  EXPECT_NE(log.find("database is locked"), std::string::npos) << log;
  EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
  EXPECT_FALSE(s.SetInt("Money", 90));  // only in memory for now, and it says so
  EXPECT_EQ(s.GetInt("Money"), 90);
  EXPECT_EQ(s.Unwritten(), 1u);
  other.Release();
  // Money has been waiting since the failed write. This call reports success for Level and also
  // brings the count of unwritten values from 1 to 0.
  EXPECT_TRUE(s.SetInt("Level", 3));  // the next write takes the waiting one along
  EXPECT_EQ(s.Unwritten(), 0u);
  SettingsStore again(file);
  EXPECT_EQ(again.GetInt("isLocked"), 2);
  EXPECT_EQ(again.GetInt("Money"), 90);
  EXPECT_EQ(again.GetInt("Level"), 3);
}

TEST_F(SettingsStoreTest, WriteBlockedByAnotherWriterFailsAndIsRetried) {
  SettingsStore s(file);
  s.SetInt("a", 1);
  {
    // Here the lock arrives after the store has opened and is gone at the end of the block, so the
    // same Retry fails inside and succeeds outside.
    testing_support::StoreLock other(file, false);
    EXPECT_FALSE(s.SetInt("a", 2));
    EXPECT_FALSE(s.Retry());
  }
  EXPECT_TRUE(s.Retry());
  // GetInt would not prove anything here, since it also returns values still waiting in memory.
  // The ASSERT guards the dereference on the next line.
  ASSERT_TRUE(s.ReadFromFile("a").has_value());
  EXPECT_EQ(std::get<int>(*s.ReadFromFile("a")), 2);
  EXPECT_NE(LogText().find("written again"), std::string::npos);
}

// One place where no store file can be used. The name becomes the test's suffix, and reason is a
// piece of text the log must contain.
struct Unusable {
  const char* name;
  std::function<fs::path(const fs::path& dir)> make;  // returns where the store is asked to live
  const char* reason;
};

// WithParamInterface adds the parameter to the existing fixture without bringing in a second Test
// base class.
class UnusablePlaces : public SettingsStoreTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusablePlaces, RunFromMemoryNameTheReasonAndClaimNoDamage) {
  // The obstacle is built here and not in the parameter list, because dir exists only once SetUp
  // has run.
  fs::path at = GetParam().make(dir);
  SettingsStore s(at);
  EXPECT_TRUE(s.MemoryOnly());
  EXPECT_FALSE(s.SetInt("x", 3));
  EXPECT_EQ(s.GetInt("x"), 3);
  std::string log = LogText();
  EXPECT_NE(log.find(GetParam().reason), std::string::npos) << log;
  EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
  EXPECT_TRUE(Aside().empty());
}

INSTANTIATE_TEST_SUITE_P(Places, UnusablePlaces,
                         ::testing::Values(Unusable{"FolderIsAFile",
                                                    [](const fs::path& d) {
                                                      // An ordinary file stands where the parent folder
                                                      // would have to be, so that folder cannot be made.
                                                      std::ofstream(d / "blocker") << "x";
                                                      return d / "blocker" / "settings.db";
                                                    },
                                                    "cannot make the folder"},
                                           Unusable{"NameTooLong",
                                                    [](const fs::path& d) {
                                                      // A single name of 300 characters exceeds the 255
                                                      // that common Linux file systems allow. The expected
                                                      // reason is the system's own error text.
                                                      return d / std::string(300, 'n') / "settings.db";
                                                    },
                                                    "File name too long"},
                                           Unusable{"Fifo",
                                                    [](const fs::path& d) {
                                                      ::mkfifo((d / "settings.db").c_str(), 0600);
                                                      // The path exists but is a pipe, and opening one can
                                                      // block until the other end is opened, so the test
                                                      // expects it to be recognised by its type.
                                                      return d / "settings.db";
                                                    },
                                                    "not a regular file"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, NanIsRefusedAndTheOldValueStays) {
  SettingsStore s(file);
  ASSERT_TRUE(s.SetFloat("BGMVolume", 0.5f));
  // The refusal must leave the old 0.5 both in this store's memory and in the file, which the
  // second store checks.
  EXPECT_FALSE(s.SetFloat("BGMVolume", std::nanf("")));
  EXPECT_FLOAT_EQ(s.GetFloat("BGMVolume"), 0.5f);
  EXPECT_NE(LogText().find("'BGMVolume' was not written: the value is not a number"), std::string::npos);
  SettingsStore again(file);
  EXPECT_FLOAT_EQ(again.GetFloat("BGMVolume"), 0.5f);
}

TEST_F(SettingsStoreTest, UnwritableFolderRunsFromMemory) {
  // /proc is provided by the kernel and takes no new folders, even from root, so this fails
  // whatever rights the tests run with.
  SettingsStore s(fs::path("/proc/no-such-place/settings.db"));
  EXPECT_TRUE(s.MemoryOnly());
  s.SetInt("x", 3);
  EXPECT_EQ(s.GetInt("x"), 3);
}

}  // namespace

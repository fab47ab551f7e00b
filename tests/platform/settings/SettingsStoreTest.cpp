#include "platform/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Log.h"

namespace fs = std::filesystem;
using platform::SettingsStore;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sleepover-settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "settings.db";
    platform::Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }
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
    std::string error = msg ? msg : "";
    sqlite3_free(msg);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error;
  }
  fs::path dir, file;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopenWithTheirTypes) {
  {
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
  std::ofstream(file) << "this is not a database, just some words that went wrong";
  SettingsStore s(file);
  auto lines = platform::Log::Lines();
  int damagedLines = 0;
  for (auto& l : lines) damagedLines += l.find("damaged and are kept aside") != std::string::npos;
  EXPECT_EQ(damagedLines, 1);
  ASSERT_EQ(Aside().size(), 1u);
  std::ifstream kept(Aside()[0]);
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
  Sql("INSERT INTO settings (key, kind, ival) VALUES (NULL, 0, 5);");
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("isLocked"), 2);
  EXPECT_FALSE(s.MemoryOnly());
  EXPECT_TRUE(Aside().empty());
}

TEST_F(SettingsStoreTest, UnwritableFolderRunsFromMemory) {
  SettingsStore s(fs::path("/proc/no-such-place/settings.db"));
  EXPECT_TRUE(s.MemoryOnly());
  s.SetInt("x", 3);
  EXPECT_EQ(s.GetInt("x"), 3);
}

}  // namespace

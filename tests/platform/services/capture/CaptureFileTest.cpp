/*
 * Checks how capture files get their names, their folder and their place on disk. Names are built
 * from a given date and time, and Create then makes a new file in the folder, adding a suffix when
 * the name is taken. The failure cases run one test body over several kinds of unwritable folder,
 * and expect -1, an error text and no path.
 */
#include "platform/services/capture/CaptureFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;
using platform::CaptureFile;

namespace {

struct NameCase {
  // Filled in the order year, month, day, hour, minute, second.
  platform::LocalDateTime time;
  const char* expected;
};

class CaptureFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CaptureFileNameTest, NameIsTheGameAndTheDateAndTime) {
  EXPECT_EQ(CaptureFile::BaseName(GetParam().time), GetParam().expected);
}

// Single digits have to be padded to two: 2027, 1, 2 gives 2027-01-02, and midnight gives
// 00-00-00.
INSTANTIATE_TEST_SUITE_P(Times, CaptureFileNameTest,
                         ::testing::Values(NameCase{{2026, 12, 23, 14, 5, 9}, "Sleepover_2026-12-23_14-05-09"},
                                           NameCase{{2027, 1, 2, 0, 0, 0}, "Sleepover_2027-01-02_00-00-00"},
                                           NameCase{{1999, 10, 31, 23, 59, 59}, "Sleepover_1999-10-31_23-59-59"}));

class CaptureFileTest : public ::testing::Test {
 protected:
  testing_support::TestEngine engine;
  fs::path dir = engine.Dir();
};

TEST_F(CaptureFileTest, TheFolderIsNamedAfterTheGameInsideThePicturesFolder) {
  EXPECT_EQ(CaptureFile::Folder(dir), dir / "Sleepover");
  // Without a given folder only the last component is checked, as CaptureFile picks the rest.
  EXPECT_EQ(CaptureFile::Folder({}).filename(), "Sleepover");
}

TEST_F(CaptureFileTest, ATakenNameGetsTheNextSuffixAndIsNeverOpened) {
  const fs::path folder = dir / "Sleepover";
  fs::create_directories(folder);
  // This file holds the plain name, so the first suffix handed out is _2 and the loop ends at _4.
  std::ofstream(folder / "Sleepover_2026-12-23_14-05-09.png") << "older picture";

  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) {
    fs::path made;
    std::string error;
    int fd = CaptureFile::Create(folder, "Sleepover_2026-12-23_14-05-09", made, error);
    // Zero is a valid descriptor; only negative values mean failure. The caller owns the
    // descriptor and closes it.
    ASSERT_GE(fd, 0) << error;
    ::close(fd);
    names.push_back(made.filename().string());
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"Sleepover_2026-12-23_14-05-09_2.png", "Sleepover_2026-12-23_14-05-09_3.png",
                                      "Sleepover_2026-12-23_14-05-09_4.png"}));
  std::ifstream in(folder / "Sleepover_2026-12-23_14-05-09.png");
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "older picture");
}

// Made read-only with mode 0555; false where that does not stop writing (root).
bool LockHolds(const fs::path& folder) {
  fs::create_directories(folder);
  ::chmod(folder.c_str(), 0555);
  fs::path probe = folder / "probe";
  // The temporary stream is closed at the end of the condition, before the probe is removed.
  if (!std::ofstream(probe)) return true;
  fs::remove(probe);
  return false;
}

// The three ways are a regular file in the middle of the path, a parent that refuses new entries,
// and an existing target folder that refuses them.
enum class Unwritable { ThroughAFile, LockedParent, LockedOwnFolder };

class UnwritableTest : public ::testing::TestWithParam<Unwritable> {
 protected:
  void TearDown() override {
    // Gives write permission back so that the folders can be emptied. For a folder the case never
    // made, chmod just fails and its result is ignored.
    for (const char* d : {"locked", "own/Sleepover"}) ::chmod((engine.Dir() / d).c_str(), 0755);
  }
  testing_support::TestEngine engine;
};

TEST_P(UnwritableTest, IsAReportedFailureNamingTheFolder) {
  const fs::path dir = engine.Dir();
  fs::path folder;
  switch (GetParam()) {
    case Unwritable::ThroughAFile:
      std::ofstream(dir / "plain-file") << "not a folder";
      folder = dir / "plain-file" / "Sleepover";
      break;
    case Unwritable::LockedParent:
      // GTEST_SKIP returns from the test, so nothing below runs when the mode does not bind.
      if (!LockHolds(dir / "locked")) GTEST_SKIP() << "folder modes do not hold for this user";
      folder = dir / "locked" / "Sleepover";
      break;
    case Unwritable::LockedOwnFolder:
      if (!LockHolds(dir / "own" / "Sleepover")) GTEST_SKIP() << "folder modes do not hold for this user";
      folder = dir / "own" / "Sleepover";
      break;
  }
  fs::path made;
  std::string error;
  EXPECT_EQ(CaptureFile::Create(folder, "Sleepover_2026-12-23_14-05-09", made, error), -1);
  EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
  EXPECT_TRUE(made.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, UnwritableTest,
                         ::testing::Values(Unwritable::ThroughAFile, Unwritable::LockedParent,
                                           Unwritable::LockedOwnFolder),
                         [](const auto& info) {
                           // The returned text becomes part of the test's name, where googletest
                           // accepts no spaces or dashes.
                           switch (info.param) {
                             case Unwritable::ThroughAFile:
                               return std::string("ThroughAFile");
                             case Unwritable::LockedParent:
                               return std::string("LockedParent");
                             case Unwritable::LockedOwnFolder:
                               return std::string("LockedOwnFolder");
                           }
                           return std::string("Other");
                         });

}  // namespace

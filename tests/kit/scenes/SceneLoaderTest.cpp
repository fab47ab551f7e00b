/*
 * Runs the scene loader on a real engine and reads the outcome back through the loader's own
 * queries. The fixture starts each test with Boot loaded out of three written scenes. A plain load
 * needs one engine step to take effect and an asynchronous one needs two, so the tests step the
 * engine between the request and the checks.
 */
#include "kit/scenes/SceneLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/scene/SceneManager.h"
#include "tests/support/TestEngine.h"

namespace {

using Oskavel::LoadingScreen::Api::LoadMode;
using Oskavel::LoadingScreen::Api::SceneLoader;
using platform::LoadSceneMode;
using platform::SceneManager;

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order of this list fixes the indices the tests rely on: Boot is 0 and Extra is 2.
    for (const char* name : {"Boot", "Home", "Extra"}) engine.WriteScene(name, R"({ "objects": [] })");
    ASSERT_TRUE(engine->Scenes().LoadNow("Boot"));
  }

  testing_support::TestEngine engine;
  SceneLoader loader;
};

TEST_F(SceneLoaderTest, ReportsTheActiveSceneAndCountsLoadedScenesNotTheBuild) {
  ASSERT_TRUE(engine->Scenes().LoadNow("Extra", LoadSceneMode::Additive));

  // An additive load leaves Boot active, and the count is 2 although three scenes were written.
  EXPECT_EQ(loader.LoadedLevelName(), "Boot");
  EXPECT_EQ(loader.LoadedLevelIndex(), 0);
  EXPECT_EQ(loader.LevelCount(), 2);

  ASSERT_TRUE(engine->Scenes().LoadNow("Extra"));
  EXPECT_EQ(loader.LoadedLevelName(), "Extra");
  EXPECT_EQ(loader.LoadedLevelIndex(), 2);
  EXPECT_EQ(loader.LevelCount(), 1);
}

TEST_F(SceneLoaderTest, LoadsByNameOrIndexInEitherMode) {
  struct Row {
    std::string what;
    std::function<void()> load;
    std::string active;
    int loaded;
  };
  const Row rows[] = {
      {"name, single", [&] { loader.LoadScene("Home", LoadMode::Single); }, "Home", 1},
      {"name, additive", [&] { loader.LoadScene("Home", LoadMode::Additive); }, "Boot", 2},
      {"index, single", [&] { loader.LoadScene(2, LoadMode::Single); }, "Extra", 1},
      {"index, additive", [&] { loader.LoadScene(2, LoadMode::Additive); }, "Boot", 2},
  };
  for (const auto& row : rows) {
    // A single load of Boot drops what the row before left behind, so the count of 1 or 2 comes
    // from this row alone.
    ASSERT_TRUE(engine->Scenes().LoadNow("Boot"));
    row.load();
    engine->Step();
    EXPECT_EQ(loader.LoadedLevelName(), row.active) << row.what;
    EXPECT_EQ(loader.LevelCount(), row.loaded) << row.what;
  }
}

TEST_F(SceneLoaderTest, AsynchronousLoadsReturnTheEnginesHandle) {
  auto handle = loader.LoadSceneAsync("Home", LoadMode::Single);
  ASSERT_TRUE(handle);
  EXPECT_FALSE(handle->isDone);
  engine->Step();
  EXPECT_FALSE(handle->isDone);
  // The first step brings the load to 0.9 and leaves it unfinished; the second activates the scene
  // and completes the handle.
  EXPECT_FLOAT_EQ(handle->progress, 0.9f);
  engine->Step();
  EXPECT_TRUE(handle->isDone);
  EXPECT_FLOAT_EQ(handle->progress, 1.0f);
  EXPECT_EQ(loader.LoadedLevelName(), "Home");

  auto byIndex = loader.LoadSceneAsync(2, LoadMode::Additive);
  engine->RunFrames(2);
  EXPECT_TRUE(byIndex->isDone);
  EXPECT_EQ(loader.LevelCount(), 2);
}

TEST_F(SceneLoaderTest, AModeOutsideTheEnumerationLoadsNothing) {
  const auto bogus = static_cast<LoadMode>(7);
  EXPECT_THROW(loader.LoadScene("Home", bogus), std::invalid_argument);
  EXPECT_THROW(loader.LoadSceneAsync(1, bogus), std::invalid_argument);
  // The frames give a load queued before the throw the chance to show itself.
  engine->RunFrames(2);
  EXPECT_EQ(loader.LoadedLevelName(), "Boot");
  EXPECT_EQ(loader.LevelCount(), 1);
}

}  // namespace

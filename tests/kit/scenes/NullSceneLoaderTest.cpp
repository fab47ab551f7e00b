/*
 * Drives a scene loader that does nothing against a running engine with two real scenes, and
 * checks from the engine's side that the scene loaded beforehand stays the active one.
 */
#include "kit/scenes/NullSceneLoader.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "tests/support/TestEngine.h"

namespace {

using Oskavel::LoadingScreen::Api::LoadMode;
using Oskavel::LoadingScreen::Api::NullSceneLoader;

TEST(NullSceneLoaderTest, ReportsItsOwnNameAndLoadsNothing) {
  testing_support::TestEngine engine;
  engine.WriteScene("Boot", R"({ "objects": [] })");
  engine.WriteScene("Home", R"({ "objects": [] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Home"));
  NullSceneLoader loader;

  EXPECT_EQ(loader.LoadedLevelName(), "NullSceneLoader");
  EXPECT_EQ(loader.LoadedLevelIndex(), 0);
  EXPECT_EQ(loader.LevelCount(), 0);

  loader.LoadScene("Boot", LoadMode::Single);
  loader.LoadScene(0, LoadMode::Additive);
  auto first = loader.LoadSceneAsync("Boot", LoadMode::Single);
  auto second = loader.LoadSceneAsync(0, LoadMode::Single);
  // A load that slipped through would show only after the engine has stepped, so frames run before
  // the active scene is checked.
  engine->RunFrames(3);
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "Home");
  EXPECT_EQ(platform::SceneManager::SceneCount(), 1);

  // Bound to no load, and finished, so that nobody waits on them for ever.
  ASSERT_TRUE(first && second);
  // Two calls give two separate handles, not one shared object.
  EXPECT_NE(first, second);
  for (const auto& handle : {first, second}) {
    EXPECT_TRUE(handle->isDone);
    EXPECT_TRUE(handle->error.empty());
  }
}

}  // namespace

// Every scene of the build list and every object template loads with the real assets:
// no unknown type or field, no dangling reference, no missing sprite or clip, no
// binding or animation event that names an operation nothing answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/scene/ResourceStore.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/GameEngine.h"

namespace {

class SceneFilesTest : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> BuildList() {
  testing_support::GameEngine game;
  return game->Scenes().BuildList();
}

TEST_P(SceneFilesTest, LoadsWithEveryAssetItNames) {
  testing_support::GameEngine game;
  // Level scenes join the build list in story order before they are made.
  if (!std::filesystem::exists(game->Assets().ScenePath(GetParam()))) GTEST_SKIP() << "no scene file yet";
  std::size_t mark = platform::Log::Mark();
  ASSERT_TRUE(game->Scenes().LoadNow(GetParam())) << platform::Log::LinesSince(mark).back();
  game->RunFrames(3);
  for (const auto& line : platform::Log::LinesSince(mark)) {
    EXPECT_EQ(line.find("Error in"), std::string::npos) << line;
    EXPECT_EQ(line.find("cannot be loaded"), std::string::npos) << line;
    EXPECT_EQ(line.find("names an operation"), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(BuildList, SceneFilesTest, ::testing::ValuesIn(BuildList()),
                         [](const auto& info) { return info.param; });

TEST(TemplateFilesTest, EveryTemplateBuilds) {
  testing_support::GameEngine game;
  auto root = game->Assets().SourceRoot() / "prefabs";
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); ++it) {
    if (it->path().extension() != ".json") continue;
    auto rel = std::filesystem::relative(it->path(), root).replace_extension("").generic_string();
    platform::Prefab p = game->Resources().Load(rel);
    ASSERT_TRUE(p) << rel;
    std::size_t mark = platform::Log::Mark();
    EXPECT_TRUE(platform::SceneObject::Instantiate(p))
        << rel << ": " << (platform::Log::LinesSince(mark).empty() ? "" : platform::Log::LinesSince(mark).back());
    for (const auto& line : platform::Log::LinesSince(mark))
      EXPECT_EQ(line.find("names an operation"), std::string::npos) << rel << ": " << line;
  }
}

}  // namespace

// Every level's Story next button leads to the next level of the story order behind the
// loading screen (with the capped interstitial); the dream leads home.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/GameEngine.h"

namespace {

struct Step {
  const char* scene;
  const char* next;
};

class StoryOrderTest : public ::testing::TestWithParam<Step> {};

TEST_P(StoryOrderTest, TheStoryButtonGoesOnBehindTheLoadingScreen) {
  testing_support::GameEngine game;
  std::ifstream in(game->Assets().ScenePath(GetParam().scene));
  ASSERT_TRUE(in) << GetParam().scene;
  std::stringstream text;
  text << in.rdbuf();
  const std::regex wired(std::string(R"("op":\s*"LoadLevelWithLoadingScreenAndAd",\s*"arg":\s*")") + GetParam().next +
                         "\"");
  EXPECT_TRUE(std::regex_search(text.str(), wired)) << GetParam().scene << " -> " << GetParam().next;
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryOrderTest,
                         ::testing::Values(Step{"Sewing", "Decorate"}, Step{"Decorate", "Spa"}, Step{"Spa", "Shampoo"},
                                           Step{"Shampoo", "Dressup"}, Step{"Dressup", "Makeup"},
                                           Step{"Makeup", "Decor"}, Step{"Decor", "Money"},
                                           Step{"Money", "PillowFight"}, Step{"PillowFight", "Dream"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace

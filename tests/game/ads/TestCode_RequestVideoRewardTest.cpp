/*
 * Puts the label and the reward component on one scene object, calls the component's two outcome
 * methods directly and reads the label after each, so no ad network takes part.
 */
#include "game/ads/TestCode_RequestVideoReward.h"

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

TEST(TestCode_RequestVideoRewardTest, TheLabelTellsTheStatusOfTheLastVideo) {
  testing_support::TestEngine engine;
  game::RegisterGameTypes();
  engine.WriteScene("T", R"({ "objects": [ { "id": "l", "name": "Label", "components": [ {"type": "Text"},
      {"type": "TestCode_RequestVideoReward", "RewardVideoText": {"ref": "l"}} ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("T"));
  auto* label = platform::SceneObject::Find("Label").GetComponent<platform::Text>();
  ASSERT_TRUE(TestCode_RequestVideoReward::Instance);
  engine->Step();
  // One frame after loading, the label holds the bare prefix; below, each outcome writes a whole
  // new text, so the second replaces the first.
  EXPECT_EQ(label->text, "Reward video status: ");
  TestCode_RequestVideoReward::Instance->GiveReward();
  EXPECT_EQ(label->text, "Reward video status: ONCOMPLETE Reward has been given!");
  TestCode_RequestVideoReward::Instance->GiveNoReward();
  EXPECT_EQ(label->text, "Reward video status: ONFAILED Reward has not been given!");
}

}  // namespace

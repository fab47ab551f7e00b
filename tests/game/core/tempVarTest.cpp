/*
 * Sets tempVar's static fields by hand, walks through several scenes and checks that they hold
 * until ResetForNewRun clears them.
 */
#include "game/core/tempVar.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameEngine.h"

using namespace game;

namespace {

TEST(tempVarTest, ScratchGateStartsClosedAndHoldsAcrossScenes) {
  // Statics outlive a single test, so the starting values are put in place before they are
  // checked.
  tempVar::ResetForNewRun();
  EXPECT_FALSE(tempVar::isErase);
  testing_support::GameEngine game;
  std::string failure;
  ASSERT_EQ(game.Run("start Home", &failure), 0) << failure;
  tempVar::isErase = true;
  tempVar::curYoga = 2;
  ASSERT_EQ(game.Run("start Modes\nwait 0.1\nstart Sandbox\nwait 0.1", &failure), 0) << failure;
  EXPECT_TRUE(tempVar::isErase);
  EXPECT_EQ(tempVar::curYoga, 2);
  // Only a new run brings the gate back closed.
  tempVar::ResetForNewRun();
  EXPECT_FALSE(tempVar::isErase);
  EXPECT_EQ(tempVar::curYoga, 0);
}

}  // namespace

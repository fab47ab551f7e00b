/*
 * Loads a small scene with one ObjManager and checks that its authored fields arrive and that its
 * start position is taken at the first step. The coin is moved twice, once before that step and
 * once after it, and only the first move may show in myStartPos.
 */
#include "game/core/ObjManager.h"

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/TestEngine.h"

using namespace game;
using platform::SceneObject;

namespace {

TEST(ObjManagerTest, TheStartPositionIsWhereTheObjectStandsWhenItStartsNotWhereItWasAuthored) {
  testing_support::TestEngine engine;
  game::RegisterGameTypes();
  engine.WriteScene("Rec", R"({ "objects": [
    { "id": "b", "name": "Button" },
    { "name": "Coin", "position": [1, 2, 0], "components": [ {"type": "ObjManager", "myID": 9, "myGroup": 2,
        "isDragable": false, "btn": {"ref": "b"}, "myParts": [ {"ref": "b"} ]} ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Rec"));
  SceneObject coin = SceneObject::Find("Coin");
  coin.GetTransform().SetLocalPosition({4, 5, 0});  // moved after waking, before the first frame
  engine->Step();
  auto* m = coin.GetComponent<ObjManager>();
  EXPECT_EQ(m->myStartPos, (platform::Vec3{4, 5, 0}));
  EXPECT_EQ(m->myID, 9);
  EXPECT_EQ(m->myGroup, 2);
  EXPECT_FALSE(m->isDragable);
  // The reference "b" in the scene text must resolve to the very object that Find returns.
  EXPECT_EQ(m->btn, SceneObject::Find("Button"));
  ASSERT_EQ(m->myParts.size(), 1u);
  // Moves the coin after the start; a position refreshed on later frames would turn to zero here.
  coin.GetTransform().SetLocalPosition({0, 0, 0});
  engine->RunFrames(3);
  EXPECT_EQ(m->myStartPos, (platform::Vec3{4, 5, 0}));  // recorded once
}

}  // namespace

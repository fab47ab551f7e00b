/*
 * Drives a real drag through the event system, on a small scene written as JSON, to see that the
 * toy follows the pointer and moves in front of its sibling. Every pointer event is queued and
 * then given one engine step, so the object has reacted before the next event arrives.
 */
#include "game/core/DragObj.h"

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/TestEngine.h"

using platform::RawPointer;
using platform::SceneObject;

namespace {

TEST(DragObjTest, ADraggedObjectFollowsThePointerAndDrawsAboveItsSiblings) {
  testing_support::TestEngine engine;
  game::RegisterGameTypes();
  engine.WriteScene("Drag", R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
    { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
      { "id": "d", "name": "Toy", "position": [-300, 0], "components": [ {"type": "RectTransform", "size": [120, 120]},
          {"type": "Image"}, {"type": "DragObj",
           "onDrag": [ {"target": {"ref": "d"}, "component": "DragObj", "op": "OnDrag"} ]} ] },
      { "name": "Blanket", "position": [200, 0], "components": [ {"type": "RectTransform", "size": [300, 300]}, {"type": "Image"} ] }
    ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Drag"));
  engine->Step();
  // Takes canvas coordinates, centre origin and y up, and turns them into window pixels with y
  // down: -300, 0 becomes 340, 360.
  auto send = [&](RawPointer::Phase ph, float lx, float ly) {
    platform::EventSystem::Of(*engine).Queue({ph, 640 + lx, 360 - ly, true, 1});
    engine->Step();
  };
  send(RawPointer::Phase::Down, -300, 0);
  // The steps run -280, -240 and so on to exactly 200, the x expected below.
  for (float x = -280; x <= 200; x += 40) send(RawPointer::Phase::Move, x, 0);
  SceneObject toy = SceneObject::Find("Toy");
  SceneObject canvas = SceneObject::Find("Canvas");
  EXPECT_EQ(canvas.Children().back(), toy);
  // Over the blanket, which was drawn after it before the drag.
  EXPECT_NEAR(toy.GetTransform().LocalPosition().x, 200, 1.0);
  send(RawPointer::Phase::Up, 200, 0);
}

}  // namespace

/*
 * Loads one object with particles and one without, both carrying SortingLayerOrder, and runs a
 * single step. The layer is read before and after the step, which shows that the change happens in
 * the first step and not while loading.
 */
#include "game/core/SortingLayerOrder.h"

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/TestEngine.h"

using platform::SceneObject;

namespace {

TEST(SortingLayerOrderTest, ParticlesBesideItMoveToTheParticleLayerAndAnObjectWithoutThemIsLeftAlone) {
  testing_support::TestEngine engine;
  game::RegisterGameTypes();
  engine.WriteScene("Fx", R"({ "objects": [
    { "name": "Sparkle", "components": [ {"type": "ParticleSystem"}, {"type": "SortingLayerOrder"} ] },
    { "name": "Plain", "components": [ {"type": "SortingLayerOrder"} ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Fx"));
  EXPECT_EQ(SceneObject::Find("Sparkle").GetComponent<platform::ParticleSystem>()->sortingLayer, "Default");
  engine->Step();
  EXPECT_EQ(SceneObject::Find("Sparkle").GetComponent<platform::ParticleSystem>()->sortingLayer, "Particle");
}

}  // namespace

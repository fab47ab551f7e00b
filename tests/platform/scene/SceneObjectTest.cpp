/*
 * Runs a real engine step by step to check how objects are searched by component type and what
 * happens when a single component is destroyed. Each test builds its objects from scene JSON or in
 * code, then compares the lists the searches return, references to destroyed components, and the
 * journal its probes write their callbacks to. That journal is reached statically rather than
 * through the engine, so it is emptied before each test and again wherever earlier callbacks would
 * blur the result.
 */
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::SceneObject;
using testing_support::Probe;
using testing_support::TestEngine;

namespace {

class SceneObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    Probe::Journal().clear();
  }
  TestEngine engine;
};

std::vector<std::string> Labels(const std::vector<Probe*>& probes) {
  std::vector<std::string> out;
  for (const auto* p : probes) out.push_back(p->label);
  return out;
}

TEST_F(SceneObjectTest, FindObjectsOfTypeSeesTheScenesInTreeOrderThenThePersistentObjects) {
  engine.WriteScene("Finds", R"({ "objects": [
    { "name": "A", "components": [ {"type": "Probe", "label": "a"}, {"type": "Probe", "label": "a-off", "enabled": false} ],
      "children": [ { "name": "B", "active": false, "children": [
        { "name": "B2", "components": [ {"type": "Probe", "label": "b2"} ] } ] } ] },
    { "name": "C", "components": [ {"type": "Probe", "label": "c"} ] } ]})");
  // Made before the scene is loaded and still expected last, so the order follows where an object
  // lives, not its age.
  SceneObject kept = SceneObject::Create("Kept");
  kept.AddComponent<Probe>()->label = "kept";
  SceneObject::DontDestroyOnLoad(kept);
  ASSERT_TRUE(engine->Scenes().LoadNow("Finds"));

  struct Case {
    bool includeInactive;
    std::vector<std::string> labels;
  };
  // A disabled component on an active object counts; a switched-off parent hides its subtree.
  const Case cases[] = {
      {false, {"a", "a-off", "c", "kept"}},
      {true, {"a", "a-off", "b2", "c", "kept"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Labels(SceneObject::FindObjectsOfType<Probe>(c.includeInactive)), c.labels)
        << "includeInactive " << c.includeInactive;
  // Each object has a Transform although the JSON names none, so this search counts objects.
  EXPECT_EQ(SceneObject::FindObjectsOfType<platform::Transform>(true).size(), 5u);  // A, B, B2, C, Kept
}

TEST_F(SceneObjectTest, DestroyingOneComponentRemovesItAtTheEndOfTheFrameAndKeepsItsObject) {
  SceneObject host = SceneObject::Create("Host");
  auto* gone = host.AddComponent<Probe>();
  gone->label = "gone";
  auto* stays = host.AddComponent<Probe>();
  stays->label = "stays";
  // Gets Start and the first Update out of the way, so that the journal cleared below holds
  // nothing but the destruction.
  engine->Step();
  platform::Ref<Probe> ref = gone;
  Probe::Journal().clear();

  SceneObject::Destroy(*gone);
  EXPECT_EQ(host.GetComponents<Probe>().size(), 2u);  // still there until the frame ends
  EXPECT_TRUE(Probe::Journal().empty());
  engine->Step();

  EXPECT_FALSE(ref);
  EXPECT_TRUE(host.Exists());
  EXPECT_EQ(host.GetComponents<Probe>(), std::vector<Probe*>{stays});
  EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"gone:OnDisable", "gone:OnDestroy"}));
  // One update for each of the two steps: losing its neighbour costs this probe no turn.
  EXPECT_EQ(stays->updates, 2);
}

TEST_F(SceneObjectTest, ATransformIsNotDestroyedWithoutItsObject) {
  SceneObject host = SceneObject::Create("Host");
  SceneObject::Destroy(host.GetTransform());
  // Destruction waits for the end of the frame, so a refusal is proved only after a step.
  engine->Step();
  EXPECT_TRUE(host.Exists());
  EXPECT_EQ(host.GetComponent("Transform"), &host.GetTransform());
  EXPECT_TRUE(platform::Log::Contains("A Transform cannot be destroyed on its own; destroy its object instead"));
}

}  // namespace

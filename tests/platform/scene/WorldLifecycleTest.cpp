/*
 * Pins down when a component's callbacks run, from waking at load to destruction at the end of a
 * frame, and which objects the searches and the hierarchy show meanwhile. A test loads a scene or
 * creates objects, steps the engine and compares the probes' shared journal with a complete list,
 * so an extra or misplaced callback fails as surely as a missing one. Journal entries build up
 * until cleared, which is why some expected lists repeat earlier callbacks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Transform.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::SceneObject;
using testing_support::Probe;
using testing_support::TestEngine;

namespace {

class WorldLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    Probe::Journal().clear();
  }
  std::vector<std::string>& J() { return Probe::Journal(); }
  TestEngine engine;
};

TEST_F(WorldLifecycleTest, SceneWakesInTreeOrderThenStartsBeforeFirstUpdate) {
  engine.WriteScene("Order", R"({ "objects": [
    { "name": "A", "components": [ {"type": "Probe", "label": "a1"}, {"type": "Probe", "label": "a2"} ],
      "children": [ { "name": "B", "components": [ {"type": "Probe", "label": "b"} ] } ] },
    { "name": "C", "components": [ {"type": "Probe", "label": "c"} ] }
  ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Order"));
  // Each component is woken and enabled before the next one is touched, parents before children.
  // In OnEnable, a1 therefore cannot count on a2 being awake.
  EXPECT_EQ(J(), (std::vector<std::string>{"a1:Awake", "a1:OnEnable", "a2:Awake", "a2:OnEnable", "b:Awake",
                                           "b:OnEnable", "c:Awake", "c:OnEnable"}));
  J().clear();
  // Updates are journalled only on request; elsewhere the tests read the updates counter instead.
  for (auto* p : engine->GetWorld().FindAll<Probe>()) p->logUpdates = true;
  engine->Step();
  // Start is a pass of its own over all the new components: c starts before a1 has its first
  // update.
  EXPECT_EQ(J(), (std::vector<std::string>{"a1:Start", "a2:Start", "b:Start", "c:Start", "a1:Update", "a2:Update",
                                           "b:Update", "c:Update"}));
}

TEST_F(WorldLifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
  engine.WriteScene("Inactive", R"({ "objects": [
    { "name": "Parent", "active": false, "children": [
      { "name": "Kid", "components": [ {"type": "Probe", "label": "kid"} ] } ] } ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Inactive"));
  EXPECT_TRUE(J().empty());
  EXPECT_FALSE(SceneObject::Find("Kid"));  // find sees active objects only
  // Passing true includes inactive objects, the way to reach the kid while its parent is off. Its
  // own flag is still on; the parent's alone hides it.
  auto* kid = engine->GetWorld().FindAll<Probe>(true).at(0);
  EXPECT_FALSE(kid->Object().ActiveInHierarchy());
  EXPECT_TRUE(kid->Object().ActiveSelf());

  kid->Object().Parent().SetActive(true);
  EXPECT_EQ(J(), (std::vector<std::string>{"kid:Awake", "kid:OnEnable"}));
  kid->Object().Parent().SetActive(false);
  kid->Object().Parent().SetActive(true);
  // Awake comes once in a component's life, so switching the parent off and on again adds just
  // OnDisable and OnEnable.
  EXPECT_EQ(J(), (std::vector<std::string>{"kid:Awake", "kid:OnEnable", "kid:OnDisable", "kid:OnEnable"}));
}

TEST_F(WorldLifecycleTest, DisabledComponentWakesButDoesNotEnableStartOrUpdate) {
  engine.WriteScene("Off", R"({ "objects": [
    { "name": "A", "components": [ {"type": "Probe", "label": "a", "enabled": false} ] } ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Off"));
  // Several frames go by to show that Start is held back until the component is enabled, not
  // merely delayed by a frame.
  engine->RunFrames(3);
  auto* p = SceneObject::Find("A").GetComponent<Probe>();
  EXPECT_EQ(J(), std::vector<std::string>{"a:Awake"});
  EXPECT_EQ(p->updates, 0);
  p->SetEnabled(true);
  engine->Step();
  EXPECT_EQ(J(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start"}));
  // Start and the first Update share the same step.
  EXPECT_EQ(p->updates, 1);
}

TEST_F(WorldLifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  engine.WriteScene("Doomed", R"({ "objects": [
    { "name": "A", "components": [ {"type": "Probe", "label": "a"} ],
      "children": [ { "name": "B", "components": [ {"type": "Probe", "label": "b"} ] } ] } ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Doomed"));
  engine->Step();
  SceneObject a = SceneObject::Find("A");
  SceneObject b = SceneObject::Find("B");
  // Points into the child, which is never destroyed by name: it has to go with its parent.
  platform::Ref<Probe> ref = b.GetComponent<Probe>();
  J().clear();
  SceneObject::Destroy(a);
  EXPECT_TRUE(a.Exists());  // still there until the frame ends
  EXPECT_TRUE(J().empty());
  engine->Step();
  EXPECT_FALSE(a.Exists());
  EXPECT_FALSE(b.Exists());
  EXPECT_FALSE(ref);
  // The whole subtree is disabled before any of it is destroyed, so an OnDestroy here runs when
  // both probes are already disabled.
  EXPECT_EQ(J(), (std::vector<std::string>{"a:OnDisable", "b:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
  // A handle may outlive its object. Exists() then answers false, while asking for the name
  // throws.
  EXPECT_THROW(a.Name(), platform::MissingObjectError);
  EXPECT_FALSE(SceneObject::Find("B"));
}

TEST_F(WorldLifecycleTest, DelayedDestroyWaitsForGameTime) {
  SceneObject o = SceneObject::Create("Later");
  SceneObject::Destroy(o, 0.5f);
  // 0.45 s is short of the delay and the 0.55 s reached below is past it, so rounding to whole
  // frames cannot tip either check.
  engine->RunSeconds(0.45);
  EXPECT_TRUE(o.Exists());
  engine->RunSeconds(0.1);
  EXPECT_FALSE(o.Exists());
}

TEST_F(WorldLifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
  SceneObject o = SceneObject::Create("Host");
  auto* p = o.AddComponent<Probe>();
  // Both callbacks run inside AddComponent, before the caller could set a label, so the probe's
  // default one appears.
  EXPECT_EQ(J(), (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
  engine->Step();
  // Start is the last entry although an Update followed it, because updates are not being
  // journalled.
  EXPECT_EQ(J().back(), "probe:Start");
  EXPECT_EQ(p->updates, 1);
  EXPECT_EQ(o.GetComponent("Probe"), p);
  EXPECT_EQ(o.GetComponent("Transform"), &o.GetTransform());
}

TEST_F(WorldLifecycleTest, AnErrorInAComponentIsLoggedAndTheFrameGoesOn) {
  struct Faulty : platform::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // The name given here is the one the log line below has to carry.
  platform::TypeRegistry::Global().Register<Faulty>("Faulty");
  SceneObject o = SceneObject::Create("Bad");
  o.AddComponent<Faulty>();
  auto* p = SceneObject::Create("Good").AddComponent<Probe>();
  engine->RunFrames(2);
  // The faulty object was made first and throws in both frames, yet the good one still gets its
  // update in each.
  EXPECT_EQ(p->updates, 2);
  EXPECT_TRUE(platform::Log::Contains("Error in Faulty.Update on 'Bad': boom"));
}

TEST_F(WorldLifecycleTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
  engine.WriteScene("Find", R"({ "objects": [
    { "name": "Canvas", "children": [
        { "name": "Panel", "tag": "Player", "children": [ { "name": "Button" } ] },
        { "name": "Hidden", "tag": "Player", "active": false } ] },
    { "name": "Other", "tag": "Player" } ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Find"));
  EXPECT_EQ(SceneObject::Find("Button").Path(), "Canvas/Panel/Button");
  EXPECT_EQ(SceneObject::Find("Canvas/Panel/Button").Name(), "Button");
  EXPECT_FALSE(SceneObject::Find("Canvas/Hidden"));
  EXPECT_FALSE(SceneObject::Find("Panel/Button"));  // paths start at a root
  // Panel comes before Other in tree order, so it is the one returned for the shared tag.
  EXPECT_EQ(SceneObject::FindWithTag("Player").Name(), "Panel");
  // Panel and Other; Hidden has the tag too but is inactive.
  EXPECT_EQ(SceneObject::FindGameObjectsWithTag("Player").size(), 2u);
  EXPECT_TRUE(SceneObject::Find("Canvas").FindChild("Hidden"));  // children are found inactive too
}

TEST_F(WorldLifecycleTest, SiblingOrderAndReparenting) {
  SceneObject parent = SceneObject::Create("P");
  SceneObject a = SceneObject::Create("a", parent);
  SceneObject b = SceneObject::Create("b", parent);
  SceneObject c = SceneObject::Create("c", parent);
  // Moves a from the front to the back: a, b, c becomes b, c, a.
  a.SetAsLastSibling();
  EXPECT_EQ(parent.Child(0), b);
  EXPECT_EQ(parent.Child(2), a);
  EXPECT_EQ(a.SiblingIndex(), 2);
  // An empty handle as the parent makes c a root, which leaves b and a behind.
  c.SetParent(SceneObject());
  EXPECT_EQ(parent.ChildCount(), 2);
  EXPECT_FALSE(c.Parent());
  parent.SetParent(b);  // into its own child: refused
  EXPECT_FALSE(parent.Parent());
  EXPECT_TRUE(platform::Log::Contains("cannot become a child of its own descendant"));
}

}  // namespace

/*
 * Checks the arithmetic of transforms: local values turned into world values through a parent and
 * back again, reparenting, and angles that wrap or pass through quaternions. The parameterised
 * test runs one parent and child through a table of poses, while the plain tests each make their
 * own case. Angles are in degrees, and results are compared within a small tolerance, except where
 * repeated rotation has to stay exact.
 */
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The expected world position is the child's local one scaled by the parent, then rotated, then
// moved. For "all three", (1,0,0) becomes (2,0,0), then (0,2,0), then (1,3,0).
struct ParentCase {
  const char* what;
  Vec3 parentPos, parentScale, parentRot;
  Vec3 childLocal;
  Vec3 expectedWorld;
};

class TransformTest : public ::testing::TestWithParam<ParentCase> {
 protected:
  testing_support::TestEngine engine;
};

TEST_P(TransformTest, ChildWorldPositionFollowsParentAndSettingItLandsExactly) {
  const auto& c = GetParam();
  SceneObject parent = SceneObject::Create("parent");
  auto& pt = parent.GetTransform();
  pt.SetLocalPosition(c.parentPos);
  pt.SetLocalScale(c.parentScale);
  pt.SetLocalEulerAngles(c.parentRot);
  SceneObject child = SceneObject::Create("child", parent);
  auto& ct = child.GetTransform();
  ct.SetLocalPosition(c.childLocal);
  ExpectNear(ct.Position(), c.expectedWorld);

  Vec3 target{3.25f, -1.5f, 0.5f};
  // Setting a world position has to undo the parent's move, rotation and scale in reverse order,
  // or reading it back would miss the target.
  ct.SetPosition(target);
  ExpectNear(ct.Position(), target);
}

// The last case pins the order of scale and rotation: (1,1) scales to (2,1) and turns by 45
// degrees to (0.707, 2.121). Rotating first would give (0, 1.414).
INSTANTIATE_TEST_SUITE_P(
    Parents, TransformTest,
    ::testing::Values(ParentCase{"moved", {2, 3, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 0}, {3, 4, 0}},
                      ParentCase{"scaled", {0, 0, 0}, {2, 3, 1}, {0, 0, 0}, {1, 1, 0}, {2, 3, 0}},
                      ParentCase{"rotated 90", {0, 0, 0}, {1, 1, 1}, {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                      ParentCase{"all three", {1, 1, 0}, {2, 2, 1}, {0, 0, 90}, {1, 0, 0}, {1, 3, 0}},
                      ParentCase{"non-uniform and rotated",
                                 {0, 0, 0},
                                 {2, 1, 1},
                                 {0, 0, 45},
                                 {1, 1, 0},
                                 {0.70710678f, 2.12132034f, 0}}));

TEST(TransformRules, WorldRotationAndScaleComposeAndReparentingKeepsTheWorldPose) {
  testing_support::TestEngine engine;
  SceneObject a = SceneObject::Create("a");
  a.GetTransform().SetLocalEulerAngles({0, 0, 30});
  a.GetTransform().SetLocalScale({2, 2, 1});
  a.GetTransform().SetLocalPosition({5, 0, 0});
  SceneObject b = SceneObject::Create("b", a);
  b.GetTransform().SetLocalEulerAngles({0, 0, 45});
  // The parent's 30 degrees and the child's own 45 add up.
  EXPECT_NEAR(b.GetTransform().EulerAngles().z, 75, 1e-3);
  ExpectNear(b.GetTransform().LossyScale(), {2, 2, 1});

  SceneObject free = SceneObject::Create("free");
  free.GetTransform().SetPosition({1, 2, 0});
  // Without a second argument the world pose is kept, so under a parent scaled by 2 the local
  // scale drops to 0.5.
  free.SetParent(a);
  ExpectNear(free.GetTransform().Position(), {1, 2, 0});
  ExpectNear(free.GetTransform().LossyScale(), {1, 1, 1});
  free.SetParent(b, false);
  ExpectNear(free.GetTransform().LocalScale(), {0.5f, 0.5f, 1});  // local values kept
}

TEST(TransformRules, RotateAboutZStaysExactAndWraps) {
  testing_support::TestEngine engine;
  auto& t = SceneObject::Create("gear").GetTransform();
  // 72 turns of -5 make a full circle. The float comparison leaves practically no room near zero,
  // so accumulated rounding would fail here.
  for (int i = 0; i < 72; ++i) t.Rotate({0, 0, -5});
  EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 0.0f);
  t.Rotate({0, 0, -5});
  EXPECT_FLOAT_EQ(t.LocalEulerAngles().z, 355.0f);
}

TEST(TransformRules, EulerRoundTripThroughQuaternions) {
  // 270 has to come back as 270, not as the equivalent -90.
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{0, 0, 270}, Vec3{45, 0, 0}, Vec3{0, 80, 15}}) {
    ExpectNear(platform::Quaternion::FromEuler(e).ToEuler(), e, 1e-2f);
  }
}

}  // namespace

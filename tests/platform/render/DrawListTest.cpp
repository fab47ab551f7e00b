/*
 * Checks the list of items built from a world and a camera, without rendering anything. The chain
 * tests compare an item's corners and depth with what the object's own transform computes through
 * nested moves, turns and stretches. The clip test compares clip rectangles and touched objects
 * with a scroll view switched on and off.
 */
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/TestEngine.h"

namespace {

using platform::Vec3;

struct Pose {
  Vec3 position, euler, scale;
};

struct ChainCase {
  const char* name;
  std::vector<Pose> chain;  // root first; the last one has the sprite
};

class DrawListChainTest : public ::testing::TestWithParam<ChainCase> {
 protected:
  testing_support::TestEngine engine;
};

// The list works out world transforms its own way, once per object: its corners must be
// where the transforms themselves put them.
TEST_P(DrawListChainTest, CornersAndDepthAreWhereTheTransformsPutThem) {
  auto cam = platform::SceneObject::Create("Main Camera");
  cam.AddComponent<platform::Camera>();
  cam.GetTransform().SetPosition({0, 0, -10});
  platform::SceneObject parent;
  for (const Pose& p : GetParam().chain) {
    auto o = platform::SceneObject::Create("o");
    // The first object finds an empty handle here and stays a root. The pose is set after
    // parenting, as local values, so each entry is relative to the one before it.
    if (parent) o.SetParent(parent, false);
    o.GetTransform().SetLocalPosition(p.position);
    o.GetTransform().SetLocalEulerAngles(p.euler);
    o.GetTransform().SetLocalScale(p.scale);
    parent = o;
  }
  auto* sr = parent.AddComponent<platform::SpriteRenderer>();
  sr->sprite = engine->Assets().AddSprite("pic", 100, 50, 100);  // 1 x 0.5 units
  auto items = platform::DrawList::Build(engine->GetWorld(), cam.GetComponent<platform::Camera>());
  ASSERT_EQ(items.size(), 1u);
  const platform::Transform& t = parent.GetTransform();
  // Half of 1 x 0.5 units to each side of the centre, counter-clockwise from the bottom left. The
  // comparison counts on the list using the same corner order.
  const Vec3 local[4] = {{-0.5f, -0.25f, 0}, {0.5f, -0.25f, 0}, {0.5f, 0.25f, 0}, {-0.5f, 0.25f, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    Vec3 want = t.TransformPoint(local[i]);
    EXPECT_NEAR(items[0].corners[i].x, want.x, 1e-4f) << "corner " << i;
    EXPECT_NEAR(items[0].corners[i].y, want.y, 1e-4f) << "corner " << i;
    EXPECT_NEAR(items[0].corners[i].z, want.z, 1e-4f) << "corner " << i;
  }
  // The camera stands at z -10 and is not turned, so depth is world z plus 10: the Root case at z
  // 3 gives 13.
  EXPECT_NEAR(items[0].depth, t.Position().z + 10, 1e-4f);
}

// The chains grow harder: a lone root, an uneven scale above a turned child (which shears it), a
// mirror through three levels, and turns out of the plane.
INSTANTIATE_TEST_SUITE_P(
    Chains, DrawListChainTest,
    ::testing::Values(ChainCase{"Root", {{{1, 2, 3}, {0, 0, 30}, {2, 1, 1}}}},
                      ChainCase{"TurnedAndStretchedParent",
                                {{{1, -1, 0}, {0, 0, 90}, {2, 0.5f, 1}}, {{0.5f, 0.25f, 1}, {0, 0, -45}, {1, 3, 1}}}},
                      ChainCase{"ThreeLevelsWithAMirror",
                                {{{0, 0, 2}, {0, 0, 10}, {-1, 1, 1}},
                                 {{2, 0, 0}, {0, 0, 20}, {1.5f, 1.5f, 1}},
                                 {{-1, 1, -1}, {0, 0, 200}, {0.5f, 2, 1}}}},
                      ChainCase{"TiltedOutOfThePlane",
                                {{{0, 0, 0}, {30, 0, 0}, {1, 1, 1}}, {{0, 1, 0}, {0, 40, 15}, {1, 1, 2}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Scrolled-away content lies outside its view: it is drawn only inside the view's
// rectangle and cannot be touched where the view does not show it.
TEST(DrawListClipTest, WhatLiesBelowAScrollViewShowsAndTakesTouchesOnlyInsideIt) {
  for (bool viewOn : {true, false}) {
    testing_support::TestEngine engine;
    auto cam = platform::SceneObject::Create("Main Camera");
    cam.AddComponent<platform::Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
    auto view = platform::SceneObject::Create("View");
    // 2 x 2 around the origin spans -1 to 1 on both axes, the clip edges expected below.
    view.AddComponent<platform::RectTransform>()->SetSizeDelta({2, 2});
    view.AddComponent<platform::ScrollRect>()->SetEnabled(viewOn);
    auto add = [&](const char* name, Vec3 at) {
      auto o = platform::SceneObject::Create(name);
      o.SetParent(view, false);
      o.GetTransform().SetLocalPosition(at);
      // Neither object has a sprite: the collider alone gets it an item.
      o.AddComponent<platform::BoxCollider2D>();
      return o;
    };
    auto shown = add("Shown", {0, 0, 0});
    auto scrolledAway = add("ScrolledAway", {0, 5, 0});
    auto items = platform::DrawList::Build(engine->GetWorld(), cam.GetComponent<platform::Camera>());
    // The hidden object stays in the list and is marked clipped, not dropped.
    ASSERT_EQ(items.size(), 2u);
    for (const auto& d : items) {
      EXPECT_EQ(d.clipped, viewOn);
      if (!viewOn) continue;
      EXPECT_FLOAT_EQ(d.clipLeft, -1);
      EXPECT_FLOAT_EQ(d.clipRight, 1);
      EXPECT_FLOAT_EQ(d.clipBottom, -1);
      EXPECT_FLOAT_EQ(d.clipTop, 1);
    }
    EXPECT_EQ(platform::DrawList::HitTest(items, {0, 0, 0}), shown);
    // With the view on, y 5 lies above the clip top of 1 and the hit gives an empty handle; with
    // it off, the same point reaches ScrolledAway.
    EXPECT_EQ(platform::DrawList::HitTest(items, {0, 5, 0}), viewOn ? platform::SceneObject() : scrolledAway)
        << "view on: " << viewOn;
  }
}

}  // namespace

// Scrolled content: how far a finger can move it and what its positions read, with the
// content centred on its window and with the content starting at the window's edge.
#include "platform/ui/ScrollRect.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "tests/support/TestEngine.h"

using platform::RawPointer;
using platform::SceneObject;

namespace {

// A 400-high window over 1000-high content: 600 of travel.
std::string SceneWith(bool startAtEdge) {
  return std::string(R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "View", "components": [ {"type": "RectTransform", "size": [200, 400]}, {"type": "Image"},
        {"type": "ScrollRect", "content": {"ref": "content"}, "horizontal": false, "vertical": true,
         "verticalScrollbar": {"ref": "bar"}, "startAtEdge": )") +
         (startAtEdge ? "true" : "false") + R"(} ],
      "children": [ { "id": "content", "name": "Content",
          "components": [ {"type": "RectTransform", "size": [200, 1000], "anchor": [0.5, 1], "pivot": [0.5, 1]} ] } ] },
    { "id": "bar", "name": "Bar", "position": [300, 0],
      "components": [ {"type": "RectTransform", "size": [40, 400]}, {"type": "Image"},
                      {"type": "Scrollbar", "direction": "BottomToTop"} ] }
  ] } ] })";
}

class ScrollRectTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    engine.WriteScene("S", SceneWith(GetParam()));
    ASSERT_TRUE(engine->Scenes().LoadNow("S"));
    engine->Step();
    view = SceneObject::Find("Canvas/View").GetComponent<platform::ScrollRect>();
    content = SceneObject::Find("Canvas/View/Content").GetComponent<platform::RectTransform>();
  }
  // A finger drag inside the window by dy layout units (up is positive).
  void DragBy(float dy) {
    auto& es = platform::EventSystem::Of(*engine);
    es.Queue({RawPointer::Phase::Down, 640, 360, true, 1});
    engine->Step();
    for (int i = 1; i <= 10; ++i) {
      es.Queue({RawPointer::Phase::Move, 640, 360 - dy * static_cast<float>(i) / 10, true, 1});
      engine->Step();
    }
    es.Queue({RawPointer::Phase::Up, 640, 360 - dy, true, 1});
    engine->Step();
  }
  float Y() const { return content->AnchoredPosition().y; }
  testing_support::TestEngine engine;
  platform::ScrollRect* view = nullptr;
  platform::RectTransform* content = nullptr;
};

TEST_P(ScrollRectTest, AFingerMovesTheContentWithinItsTravel) {
  const bool edge = GetParam();
  const float lo = edge ? 0 : -300, hi = edge ? 600 : 300;
  DragBy(2000);
  EXPECT_NEAR(Y(), hi, 1e-3);
  DragBy(-4000);
  EXPECT_NEAR(Y(), lo, 1e-3);
  DragBy(100);
  EXPECT_NEAR(Y(), lo + 100, 1);
}

TEST_P(ScrollRectTest, NormalizedPositionsAndTheScrollBarAgree) {
  const bool edge = GetParam();
  auto* bar = SceneObject::Find("Canvas/Bar").GetComponent<platform::Scrollbar>();
  struct Case {
    float v, yEdge, yCentred;
  };
  // At the edge 1 is the top of the content (shown at 0) and 0 its bottom.
  for (const Case& c : {Case{1, 0, 300}, Case{0.75f, 150, 150}, Case{0, 600, -300}}) {
    SCOPED_TRACE(c.v);
    view->SetVerticalNormalizedPosition(c.v);
    EXPECT_NEAR(Y(), edge ? c.yEdge : c.yCentred, 1e-3);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), c.v, 1e-4);
    EXPECT_NEAR(bar->Value(), c.v, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, ScrollRectTest, ::testing::Values(false, true), [](const auto& info) {
  return info.param ? std::string("StartAtEdge") : std::string("Centred");
});

}  // namespace

/*
 * Checks how a button component joins the platform's button to an overridable click method and to
 * subscribers. A small subclass and two plain functions write into one shared journal, so
 * comparing the journal checks both which calls came and in what order. Clicks arrive as queued
 * pointer events through the engine or straight from code.
 */
#include "kit/ui/ButtonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/common/Callback.h"
#include "platform/input/EventSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

using platform::SceneObject;

namespace {

// The subscribers are plain functions and can't capture the fixture, so the journal is a static
// that outlives each test. SetUp must clear it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class JournalButton : public Oskavel::UI::Api::ButtonBase {
 public:
  static void Reflect(platform::TypeBuilder<JournalButton>& t) { t.Base<ButtonBase>(); }
  void OnClick() override { Journal().push_back("OnClick"); }
};

void Subscriber() { Journal().push_back("subscriber"); }
void StateSeen(bool on) { Journal().push_back(on ? "state true" : "state false"); }

class ButtonBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    // Registration comes before the scene is loaded, because the scene text names JournalButton as
    // a component type.
    platform::TypeRegistry::Global().Register<JournalButton>();
    engine.WriteScene("B", R"({ "objects": [
      { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
      { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
        { "name": "Bell", "components": [ {"type": "RectTransform", "size": [160, 160]}, {"type": "Image"},
            {"type": "Button"}, {"type": "JournalButton"} ] } ] } ] })");
    ASSERT_TRUE(engine->Scenes().LoadNow("B"));
    engine->Step();
    button = SceneObject::Find("Bell").GetComponent<JournalButton>();
    ASSERT_TRUE(button);
    button->OnClickedEvent().Subscribe(Oskavel::Common::Callback<>(&Subscriber));
  }
  // Bell has no position of its own and so sits at the canvas centre, pixel 640,360. Press and
  // release go into separate steps, as with a real finger.
  void Tap() {
    auto& events = platform::EventSystem::Of(*engine);
    events.Queue({platform::RawPointer::Phase::Down, 640, 360, true, 1});
    engine->Step();
    events.Queue({platform::RawPointer::Phase::Up, 640, 360, true, 1});
    engine->Step();
  }
  using Strings = std::vector<std::string>;
  testing_support::TestEngine engine;
  JournalButton* button = nullptr;
};

TEST_F(ButtonBaseTest, ATapRunsOnClickThenTheSubscribersOnce) {
  Tap();
  EXPECT_EQ(Journal(), (Strings{"OnClick", "subscriber"}));
  EXPECT_EQ(button->ButtonComponent(), SceneObject::Find("Bell").GetComponent<platform::Button>());
}

TEST_F(ButtonBaseTest, SetStateFalseSilencesTheButtonAndTrueBringsItBackWithoutDoubling) {
  button->OnStateChanged().Subscribe(Oskavel::Common::Callback<bool>(&StateSeen));
  button->SetState(false);
  EXPECT_FALSE(button->IsEnabled());
  Tap();
  EXPECT_EQ(Journal(), (Strings{"state false"}));
  Journal().clear();
  button->SetState(true);
  // Switching the component off and on again would add a second listener if enabling did not guard
  // against it; the journal would then hold OnClick twice. It also shows that SetEnabled sends no
  // state event.
  button->SetEnabled(false);
  button->SetEnabled(true);
  Tap();
  EXPECT_EQ(Journal(), (Strings{"state true", "OnClick", "subscriber"}));
}

TEST_F(ButtonBaseTest, ClickFromCodeDoesWhatATapDoesAndWithoutSubscribersOnlyOnClick) {
  button->Click();
  EXPECT_EQ(Journal(), (Strings{"OnClick", "subscriber"}));
  // A newly built callback removes the earlier one, so callbacks match by the function they wrap
  // and not by object.
  button->OnClickedEvent().Unsubscribe(Oskavel::Common::Callback<>(&Subscriber));
  Journal().clear();
  button->Click();
  EXPECT_EQ(Journal(), (Strings{"OnClick"}));
}

}  // namespace

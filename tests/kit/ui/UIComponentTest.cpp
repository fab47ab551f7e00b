/*
 * Tests the on/off state shared by the interface components, and the wrappers that act on a text
 * or image control on the same object. The objects are created directly in code, without a scene
 * file, and state changes are collected in a static list through a plain callback function.
 */
#include "kit/ui/UIComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/common/Callback.h"
#include "kit/ui/TextBase.h"
#include "kit/ui/ImageBase.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestEngine.h"

using platform::SceneObject;

namespace {

std::vector<bool>& Seen() {
  static std::vector<bool> s;
  return s;
}
void Note(bool on) { Seen().push_back(on); }

TEST(UIComponentTest, ToggleStartsFromOffEnablesTheComponentAndTellsEachChangeOnce) {
  testing_support::TestEngine engine;
  Seen().clear();
  SceneObject o = SceneObject::Create("Label");
  o.AddComponent<platform::Text>();
  auto* c = o.AddComponent<Oskavel::UI::Api::TextBase>();
  EXPECT_FALSE(c->State());  // off, though the component itself is enabled
  c->OnStateChanged().Subscribe(Oskavel::Common::Callback<bool>(&Note));
  // The state starts as off, so the first toggle goes to on even though the component was enabled
  // already. The second one then disables it, which gives the events true, false.
  c->Toggle();
  EXPECT_TRUE(c->State());
  EXPECT_TRUE(c->IsEnabled());
  c->Toggle();
  EXPECT_FALSE(c->State());
  EXPECT_FALSE(c->IsEnabled());
  EXPECT_EQ(Seen(), (std::vector<bool>{true, false}));
}

TEST(UIComponentTest, TextAndImageWrappersChangeTheControlsBesideThem) {
  testing_support::TestEngine engine;
  SceneObject o = SceneObject::Create("Badge");
  auto* text = o.AddComponent<platform::Text>();
  auto* image = o.AddComponent<platform::Image>();
  auto* t = o.AddComponent<Oskavel::UI::Api::TextBase>();
  auto* i = o.AddComponent<Oskavel::UI::Api::ImageBase>();
  ASSERT_EQ(t->TextComponent(), text);
  ASSERT_EQ(i->ImageComponent(), image);
  t->SetText("Ring!");
  EXPECT_EQ(text->text, "Ring!");
  platform::Sprite none;
  // The image gets a sprite first so that there is something to remove; otherwise the last check
  // would pass even if SetSprite did nothing.
  image->sprite = platform::Sprite(std::make_shared<platform::SpriteAsset>());
  i->SetSprite(none);
  EXPECT_FALSE(image->sprite);
}

}  // namespace

/*
 * Checks how types get their short names and that a scene can build a component from that short
 * name. One test compares names taken straight from type_info; the other registers a component in
 * the global registry, loads a scene that names it and reads back a field filled from the JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/TestEngine.h"

// Component types outside the engine live in namespaces of their own (the game's in
// `game`, the kit's under `Oskavel`); scene files still name them by class name alone.
namespace outer::inner {

class NamespacedPart : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<NamespacedPart>& t) { t.Field("size", &NamespacedPart::size); }
  int size = 0;
};

template <class T>
class Holder {};

}  // namespace outer::inner

struct GlobalThing {};

namespace {

struct NameCase {
  // A reference is enough, as type_info objects live until the program ends.
  const std::type_info& type;
  const char* simple;
};

TEST(TypeRegistryTest, SimpleNameDropsNamespacesAndTemplateArguments) {
  const NameCase cases[] = {
      {typeid(GlobalThing), "GlobalThing"},
      {typeid(outer::inner::NamespacedPart), "NamespacedPart"},
      {typeid(outer::inner::Holder<outer::inner::NamespacedPart>), "Holder"},
      {typeid(outer::inner::Holder<GlobalThing>), "Holder"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::SimpleTypeName(c.type), c.simple) << c.type.name();
}

TEST(TypeRegistryTest, SceneNamesANamespacedComponentByItsClassNameOnly) {
  testing_support::TestEngine engine;
  auto& types = platform::TypeRegistry::Global();
  // Registered before the load below, which has only the text NamespacedPart to go by.
  types.Register<outer::inner::NamespacedPart>();
  EXPECT_EQ(types.Find("outer::inner::NamespacedPart"), nullptr);

  engine.WriteScene("Named", R"({ "objects": [
    { "name": "A", "components": [ {"type": "NamespacedPart", "size": 7} ] } ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Named"));
  auto* part = platform::SceneObject::Find("A").GetComponent<outer::inner::NamespacedPart>();
  ASSERT_NE(part, nullptr);
  // The field starts at 0, so 7 can only have come from the scene.
  EXPECT_EQ(part->size, 7);
}

}  // namespace

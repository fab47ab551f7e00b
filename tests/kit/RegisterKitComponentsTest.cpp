/*
 * Checks that kit components can be found by type name once registered, both through the global
 * type registry and through a scene written as JSON text.
 */
#include "kit/RegisterKitComponents.h"

#include <gtest/gtest.h>

#include "kit/analytics/AnalyticsBehaviourSession.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(RegisterKitComponentsTest, SceneFilesCanNameTheSessionComponentAndItsBase) {
  // Registering twice must leave the lookups below working as after a single call.
  Oskavel::RegisterKitComponents();
  Oskavel::RegisterKitComponents();

  const auto* session = platform::TypeRegistry::Global().Find("AnalyticsBehaviourSession");
  ASSERT_TRUE(session);
  EXPECT_TRUE(session->IsA("AnalyticsBehaviourBase"));

  testing_support::TestEngine engine;
  engine.WriteScene("Boot", R"({ "objects": [ { "name": "Session",
                                  "components": [ { "type": "AnalyticsBehaviourSession" } ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Boot"));
  auto object = platform::SceneObject::Find("Session");
  ASSERT_TRUE(object);
  // The scene attached AnalyticsBehaviourSession, so a lookup by its base name has to follow the
  // registered inheritance.
  EXPECT_TRUE(object.GetComponent("AnalyticsBehaviourBase"));
  EXPECT_TRUE(object.GetComponent<Oskavel::Analytics::Api::AnalyticsBehaviourSession>());
}

}  // namespace

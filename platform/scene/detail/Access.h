#pragma once
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/detail/ComponentState.h"
#include "platform/scene/detail/ObjectNode.h"

namespace platform::detail {

// The engine's one way past the public face of SceneObject and Component: from a handle
// to its node and back, and to a component's binding and lifecycle state.
struct Access {
  static SceneObject Handle(const std::shared_ptr<ObjectNode>& node) { return SceneObject(node); }
  // The live node, or null.
  static std::shared_ptr<ObjectNode> Node(const SceneObject& object) { return object.Node(); }
  // The live node, or MissingObjectError.
  static ObjectNode& Checked(const SceneObject& object) { return object.Checked(); }

  static ComponentState& State(Component& c) { return c.state_; }
  static void Bind(Component& c, const std::shared_ptr<ObjectNode>& node, const TypeInfo* type) {
    c.node_ = node;
    c.type_ = type;
  }
  static void MarkDestroyed(Component& c) { c.destroyed_ = true; }
  // Null while the component is not bound to a type.
  static const TypeInfo* Type(const Component& c) { return c.type_; }
};

}  // namespace platform::detail

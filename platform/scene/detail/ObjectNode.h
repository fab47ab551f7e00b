#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Component;
}

namespace platform::detail {

class World;

// The engine's record of one scene object. Game code never sees it: it holds
// SceneObject handles, which read as absent once the node is destroyed.
struct ObjectNode {
  std::uint64_t id = 0;
  std::string name;
  std::string tag = "Untagged";
  bool activeSelf = true;
  bool activeInHierarchy = false;  // cached; kept by World
  bool destroyed = false;
  bool destroyQueued = false;
  bool attached = false;  // part of the live tree (staged objects are not)
  int scene = -1;         // handle of the scene it belongs to; -1 persistent
  World* world = nullptr;
  std::weak_ptr<ObjectNode> parent;
  std::vector<std::shared_ptr<ObjectNode>> children;
  std::vector<std::shared_ptr<Component>> components;  // [0] is always the Transform
};

}  // namespace platform::detail

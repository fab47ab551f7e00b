#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/detail/ObjectNode.h"

namespace platform {
class Engine;
class TypeInfo;
}  // namespace platform

namespace platform::detail {

// A loaded scene: its name, build index and root objects in order.
struct LoadedScene {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  std::vector<std::shared_ptr<ObjectNode>> roots;
};

// Every object of the running game, their lifecycle and the frame's update pass.
class World {
 public:
  explicit World(Engine& engine) : engine_(engine) {}
  ~World();

  // A new object that is not yet part of the live tree (scene loading builds these and
  // attaches them only once the whole file has been read).
  std::shared_ptr<ObjectNode> NewNode(const std::string& name);
  Component* AddComponent(ObjectNode& node, std::shared_ptr<Component> component, const TypeInfo& type);
  // Attaches staged roots to a scene (or, with parent, under it) and wakes them in tree order.
  void AttachRoots(const std::vector<std::shared_ptr<ObjectNode>>& roots, int scene);
  void AttachUnder(const std::shared_ptr<ObjectNode>& node, ObjectNode& parent);
  // Forgets objects that were built but never attached (a scene file that failed).
  void DiscardStaged(const std::vector<std::shared_ptr<ObjectNode>>& nodes);

  void SetActive(ObjectNode& node, bool active);
  void SetComponentEnabled(Component& component, bool enabled);
  void SetParent(ObjectNode& node, ObjectNode* parent, bool worldPositionStays);
  void SetSiblingIndex(ObjectNode& node, int index);
  void MakePersistent(ObjectNode& node);

  void Destroy(ObjectNode& node, float delay = 0);
  void DestroyComponent(Component& component);
  // Carries out the destroys requested this frame (and delayed ones now due).
  void FlushDestroys();

  // Start for components that have not started, then Update for the enabled ones.
  void RunUpdates();

  SceneObject Find(const std::string& nameOrPath) const;
  SceneObject FindWithTag(const std::string& tag) const;
  std::vector<SceneObject> FindAllWithTag(const std::string& tag) const;
  std::shared_ptr<ObjectNode> NodeById(std::uint64_t id) const;
  // Every node in tree order: scenes in load order, then the persistent root.
  void ForEachNode(const std::function<void(ObjectNode&)>& fn, bool activeOnly) const;
  // The first active node in that order that `match` accepts; the walk stops there.
  std::shared_ptr<ObjectNode> FirstActive(const std::function<bool(const ObjectNode&)>& match) const;
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachNode(
        [&](ObjectNode& n) {
          for (const auto& c : n.components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        !includeInactive);
    return out;
  }

  // Scenes.
  int AddScene(const std::string& name, int buildIndex);
  // Destroys every object of every scene (not the persistent ones) and forgets the scenes.
  void UnloadAllScenes();
  const std::vector<LoadedScene>& Scenes() const { return scenes_; }
  const LoadedScene* ActiveScene() const;
  int ActiveSceneHandle() const { return activeScene_; }
  void SetActiveScene(int handle) { activeScene_ = handle; }
  const std::vector<std::shared_ptr<ObjectNode>>& PersistentRoots() const { return persistent_; }
  std::vector<std::shared_ptr<ObjectNode>>* RootsOf(int scene);

  std::size_t LiveComponentCount() const { return live_.size(); }
  // Runs a lifecycle or event call, reporting a failure in the log instead of passing it on.
  static void Guard(const Component& c, const char* what, const std::function<void()>& fn);
  static void Report(const Component& c, const char* what, const char* message);

 private:
  void RefreshActive(ObjectNode& node, bool parentActive);
  void NotifyEnabled(Component& c);
  void NotifyDisabled(Component& c);
  void DestroyNow(const std::shared_ptr<ObjectNode>& node);
  void Detach(ObjectNode& node);
  void Forget(ObjectNode& node);
  std::vector<std::shared_ptr<ObjectNode>>& Siblings(ObjectNode& node);

  Engine& engine_;
  std::uint64_t nextId_ = 1;
  int nextScene_ = 1;
  int activeScene_ = 0;
  std::vector<LoadedScene> scenes_;
  std::vector<std::shared_ptr<ObjectNode>> persistent_;
  std::unordered_map<std::uint64_t, std::weak_ptr<ObjectNode>> byId_;
  std::vector<Component*> live_;  // creation order; null where destroyed
  std::vector<std::weak_ptr<Component>> startQueue_;
  std::vector<std::weak_ptr<ObjectNode>> destroyQueue_;
  struct Delayed {
    double due;
    std::weak_ptr<ObjectNode> node;
  };
  std::vector<Delayed> delayedDestroys_;
  std::vector<std::weak_ptr<Component>> componentDestroys_;
  bool liveDirty_ = false;
};

}  // namespace platform::detail

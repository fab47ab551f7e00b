#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/Arg.h"
#include "platform/scene/MissingObjectError.h"
#include "platform/scene/detail/ObjectNode.h"

namespace platform {

class Component;
class Transform;
class TypeInfo;
class Prefab;
// Defined in TypeRegistry.h: a file that adds components by type must include it, and
// one that does not fails to compile (an incomplete type) instead of failing to link.
template <class T>
struct TypeInfoOf;
namespace detail {
struct Access;
}

// A nullable handle to an object of the running scene. A destroyed object's handles
// read as absent; using an absent handle throws MissingObjectError (which the engine
// reports in the log at the boundary of the component call that did it).
class SceneObject {
 public:
  SceneObject() = default;

  bool Exists() const;
  explicit operator bool() const { return Exists(); }
  // Same object; two absent handles are equal.
  bool operator==(const SceneObject& other) const;
  std::uint64_t Id() const;  // 0 when absent

  const std::string& Name() const;
  void SetName(const std::string& name) const;
  const std::string& Tag() const;
  void SetTag(const std::string& tag) const;
  bool CompareTag(const std::string& tag) const { return Tag() == tag; }
  // "Parent/Child" path from the root.
  std::string Path() const;

  bool ActiveSelf() const;
  bool ActiveInHierarchy() const;
  void SetActive(bool active) const;

  Transform& GetTransform() const;
  SceneObject Parent() const;
  SceneObject Root() const;
  int ChildCount() const;
  SceneObject Child(int index) const;
  std::vector<SceneObject> Children() const;
  // A descendant by name or "A/B" path, active or not.
  SceneObject FindChild(const std::string& path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  // Moves the object to the end of its parent's children, so that it draws on top.
  void SetAsLastSibling() const;
  // Keeps the world position, rotation and scale unless worldPositionStays is false.
  void SetParent(const SceneObject& parent, bool worldPositionStays = true) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // Adds a component; it wakes at once when the object is active. (Needs TypeRegistry.h.)
  template <class T>
  T* AddComponent() const {
    auto c = std::make_shared<T>();
    T* raw = c.get();
    AddComponentOfType(std::move(c), TypeInfoOf<T>::Get());
    return raw;
  }
  Component* AddComponentOfType(std::shared_ptr<Component> component, const TypeInfo& type) const;
  // The first component whose type (or a base type) has this reflected name.
  Component* GetComponent(const std::string& typeName) const;
  std::vector<Component*> AllComponents() const;

  // Calls the named operation on every component of this object that has it.
  void SendMessage(const std::string& op, const Arg& arg) const;
  void SendMessage(const std::string& op) const;

  // Active objects only; a name with '/' is a path from a root.
  static SceneObject Find(const std::string& nameOrPath);
  static SceneObject FindWithTag(const std::string& tag);
  static std::vector<SceneObject> FindGameObjectsWithTag(const std::string& tag);
  // The components of type T in the loaded scenes, then the persistent objects, in tree
  // order; objects that are switched off count only with includeInactive.
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // A new empty object in the active scene (under parent when given); it wakes at once.
  static SceneObject Create(const std::string& name, const SceneObject& parent = {});
  // A copy with components, field values and children; the copy wakes at once.
  static SceneObject Instantiate(const SceneObject& original, const SceneObject& parent = {});
  // An object built from a template of the resource store.
  static SceneObject Instantiate(const Prefab& prefab, const SceneObject& parent = {});
  // Takes effect at the end of the frame (or after `delay` seconds of game time).
  static void Destroy(const SceneObject& object, float delay = 0);
  // Removes one component at the end of the frame (OnDisable, OnDestroy); its object
  // stays. A Transform goes only with its object.
  static void Destroy(Component& component);
  // The object's root moves to the persistent root and survives scene loads.
  static void DontDestroyOnLoad(const SceneObject& object);

 private:
  friend struct detail::Access;
  explicit SceneObject(const std::shared_ptr<detail::ObjectNode>& node);
  std::shared_ptr<detail::ObjectNode> Node() const;  // the live node, or null
  detail::ObjectNode& Checked() const;               // the live node, or MissingObjectError
  static void ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive);

  std::weak_ptr<detail::ObjectNode> node_;
};

template <class T>
std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  ForEachComponent(
      [&](Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : Checked().components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : Checked().components)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  detail::ObjectNode& n = Checked();
  if (!includeInactive && !n.activeInHierarchy) return nullptr;
  for (const auto& c : n.components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  for (const auto& child : n.children)
    if (auto* t = SceneObject(child).GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::ObjectNode& n = Checked();
  if (!includeInactive && !n.activeInHierarchy) return out;
  for (const auto& c : n.components)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const auto& child : n.children) {
    auto more = SceneObject(child).GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (SceneObject o = *this; o; o = o.Parent())
    if (auto* t = o.GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace platform

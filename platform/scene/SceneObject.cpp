/*
 * Implements a handle to a scene object as a weak pointer to the engine's node for it. Calls first
 * turn the handle into a live node: some through Node(), where an absent object gives an empty
 * result or no action, others through Checked(), which throws. Names and tags are then read or
 * written on the node itself, while changes to the live tree, to activity and to lifetime go
 * through World. The static searches and creation calls work on the current engine's world.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/scene/detail/Access.h"
#include "platform/scene/detail/SceneBuilder.h"
#include "platform/scene/detail/World.h"

namespace platform {

using detail::Access;
using detail::ObjectNode;
using detail::SceneBuilder;
using detail::World;

SceneObject::SceneObject(const std::shared_ptr<ObjectNode>& node) : node_(node) {}

std::shared_ptr<ObjectNode> SceneObject::Node() const {
  auto n = node_.lock();
  return n && !n->destroyed ? n : nullptr;
}

// The local shared pointer is gone when this returns, so the reference is good only while
// something else, normally the tree, still owns the node. Don't keep it across a call that may
// release the object.
ObjectNode& SceneObject::Checked() const {
  auto n = node_.lock();
  if (!n || n->destroyed) throw MissingObjectError("the object no longer exists");
  return *n;
}

bool SceneObject::Exists() const {
  auto n = node_.lock();
  return n && !n->destroyed;
}

// Compares the live nodes rather than the weak pointers, so a handle to a destroyed object equals
// a default one.
bool SceneObject::operator==(const SceneObject& other) const { return Node() == other.Node(); }

std::uint64_t SceneObject::Id() const {
  auto n = Node();
  return n ? n->id : 0;
}

const std::string& SceneObject::Name() const { return Checked().name; }
void SceneObject::SetName(const std::string& name) const { Checked().name = name; }
const std::string& SceneObject::Tag() const { return Checked().tag; }
void SceneObject::SetTag(const std::string& tag) const { Checked().tag = tag; }

// Gives a text instead of throwing for an absent object, so messages can use it freely. Each
// ancestor's name is put in front while climbing: "Ok" becomes "Panel/Ok", then "Menu/Panel/Ok".
std::string SceneObject::Path() const {
  auto n = Node();
  if (!n) return "(destroyed)";
  std::string path = n->name;
  for (auto p = n->parent.lock(); p; p = p->parent.lock()) path = p->name + "/" + path;
  return path;
}

bool SceneObject::ActiveSelf() const { return Checked().activeSelf; }
bool SceneObject::ActiveInHierarchy() const {
  auto n = Node();
  return n && n->activeInHierarchy;
}
void SceneObject::SetActive(bool active) const {
  ObjectNode& n = Checked();
  // An attached object must go through World, which keeps the cached activeInHierarchy. A staged
  // object is not in the live tree yet, so only its own flag is recorded.
  if (n.world && n.attached) {
    n.world->SetActive(n, active);
  } else {
    n.activeSelf = active;
  }
}

Transform& SceneObject::GetTransform() const { return static_cast<Transform&>(*Checked().components[0]); }

SceneObject SceneObject::Parent() const { return SceneObject(Checked().parent.lock()); }

SceneObject SceneObject::Root() const {
  auto n = Node();
  if (!n) return {};
  while (auto p = n->parent.lock()) n = p;
  return SceneObject(n);
}

int SceneObject::ChildCount() const { return static_cast<int>(Checked().children.size()); }

SceneObject SceneObject::Child(int index) const {
  auto& kids = Checked().children;
  if (index < 0 || index >= static_cast<int>(kids.size()))
    throw MissingObjectError("child index " + std::to_string(index) + " out of range on '" + Name() + "'");
  return SceneObject(kids[static_cast<std::size_t>(index)]);
}

std::vector<SceneObject> SceneObject::Children() const {
  std::vector<SceneObject> out;
  for (const auto& c : Checked().children) out.push_back(SceneObject(c));
  return out;
}

// Goes down one level for each part of the path: "A/B" picks the first child named A, then the
// first child of that one named B. It does not go back to try a second A when the first has no B.
// Only direct children are matched, so a deeper object needs its whole path.
SceneObject SceneObject::FindChild(const std::string& path) const {
  std::shared_ptr<ObjectNode> cur = Node();
  if (!cur) return {};
  std::size_t start = 0;
  while (start <= path.size()) {
    auto slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    std::shared_ptr<ObjectNode> next;
    for (const auto& c : cur->children)
      if (c->name == part) {
        next = c;
        break;
      }
    if (!next) return {};
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return SceneObject(cur);
}

// Roots have no parent node, so their order comes from World's root list for their scene. An
// object that is in neither kind of list reports 0.
int SceneObject::SiblingIndex() const {
  ObjectNode& n = Checked();
  std::vector<std::shared_ptr<ObjectNode>>* sib = nullptr;
  if (auto p = n.parent.lock()) sib = &p->children;
  else if (n.world) sib = n.world->RootsOf(n.scene);
  if (!sib) return 0;
  for (std::size_t i = 0; i < sib->size(); ++i)
    if ((*sib)[i].get() == &n) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) const {
  ObjectNode& n = Checked();
  if (n.world) n.world->SetSiblingIndex(n, index);
}

// Passes 1073741824, far beyond a real sibling count, so the siblings need not be counted; this
// relies on World taking such an index as the end.
void SceneObject::SetAsLastSibling() const { SetSiblingIndex(1 << 30); }

void SceneObject::SetParent(const SceneObject& parent, bool worldPositionStays) const {
  ObjectNode& n = Checked();
  if (!n.world) return;
  n.world->SetParent(n, parent ? &parent.Checked() : nullptr, worldPositionStays);
}

Component* SceneObject::GetComponent(const std::string& typeName) const {
  for (const auto& c : Checked().components)
    if (Access::Type(*c) && Access::Type(*c)->IsA(typeName)) return c.get();
  return nullptr;
}

std::vector<Component*> SceneObject::AllComponents() const {
  std::vector<Component*> out;
  for (const auto& c : Checked().components) out.push_back(c.get());
  return out;
}

void SceneObject::SendMessage(const std::string& op, const Arg& arg) const {
  // A copy, because an operation may add or remove components and so change the node's own vector
  // during the loop. The copied pointers also keep each component in memory, and Alive() skips one
  // that an earlier operation destroyed.
  auto comps = Checked().components;
  for (auto& c : comps)
    if (c->Alive()) World::Guard(*c, op.c_str(), [&] { c->CallOperation(op, arg); });
}

void SceneObject::SendMessage(const std::string& op) const { SendMessage(op, Arg{}); }

SceneObject SceneObject::Find(const std::string& nameOrPath) { return Engine::Current().GetWorld().Find(nameOrPath); }

SceneObject SceneObject::FindWithTag(const std::string& tag) { return Engine::Current().GetWorld().FindWithTag(tag); }

std::vector<SceneObject> SceneObject::FindGameObjectsWithTag(const std::string& tag) {
  return Engine::Current().GetWorld().FindAllWithTag(tag);
}

SceneObject SceneObject::Create(const std::string& name, const SceneObject& parent) {
  World& w = Engine::Current().GetWorld();
  auto node = w.NewNode(name);
  if (parent) {
    w.AttachUnder(node, parent.Checked());
  } else {
    // A scene handle of 0 means that no scene is active; the object then goes to the persistent
    // roots, marked -1.
    w.AttachRoots({node}, w.ActiveSceneHandle() ? w.ActiveSceneHandle() : -1);
  }
  return SceneObject(node);
}

SceneObject SceneObject::Instantiate(const SceneObject& original, const SceneObject& parent) {
  return SceneBuilder::Clone(Engine::Current(), original, parent);
}

SceneObject SceneObject::Instantiate(const Prefab& prefab, const SceneObject& parent) {
  return SceneBuilder::Spawn(Engine::Current(), prefab, parent);
}

Component* SceneObject::AddComponentOfType(std::shared_ptr<Component> component, const TypeInfo& type) const {
  ObjectNode& n = Checked();
  return n.world->AddComponent(n, std::move(component), type);
}

void SceneObject::Destroy(const SceneObject& object, float delay) {
  auto n = object.Node();
  if (n && n->world) n->world->Destroy(*n, delay);
}

void SceneObject::Destroy(Component& component) { Engine::Current().GetWorld().DestroyComponent(component); }

void SceneObject::ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive) {
  Engine::Current().GetWorld().ForEachNode(
      [&](ObjectNode& n) {
        // Walks the node's own vector, not a copy, so fn must not add or remove components;
        // FindObjectsOfType only collects pointers.
        for (const auto& c : n.components) fn(*c);
      },
      !includeInactive);
}

void SceneObject::DontDestroyOnLoad(const SceneObject& object) {
  auto n = object.Node();
  if (n && n->world) n->world->MakePersistent(*n);
}

}  // namespace platform

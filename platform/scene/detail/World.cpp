/*
 * Keeps the tree of live objects and drives their components through waking, enabling, starting,
 * updating and destruction. Objects begin staged, outside the tree; attaching them sets their
 * active state, which in turn fires Awake and OnEnable and queues Start. The root lists and each
 * node's children own the nodes, while the id table and the queues hold weak references that must
 * be locked before use. Destroy requests are only queued; FlushDestroys carries them out and then
 * closes the gaps left in the update list.
 */
#include "platform/scene/detail/World.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/scene/detail/Access.h"

namespace platform::detail {
namespace {

// Parents come before their children, so DestroyNow runs its callbacks from the top of the tree
// down.
void CollectSubtree(const std::shared_ptr<ObjectNode>& n, std::vector<std::shared_ptr<ObjectNode>>& out) {
  out.push_back(n);
  for (const auto& c : n->children) CollectSubtree(c, out);
}

// Leaves activeInHierarchy alone; callers follow up with RefreshActive, which needs attached to be
// set already.
void SetAttached(ObjectNode& n, int scene) {
  n.attached = true;
  n.scene = scene;
  for (auto& c : n.children) SetAttached(*c, scene);
}

void SetScene(ObjectNode& n, int scene) {
  n.scene = scene;
  for (auto& c : n.children) SetScene(*c, scene);
}

// Prepends each parent's name on the way up, so "Gun" under "Hand" under "Player" becomes
// "Player/Hand/Gun".
std::string NodePath(const ObjectNode& n) {
  std::string path = n.name;
  for (auto p = n.parent.lock(); p; p = p->parent.lock()) path = p->name + "/" + path;
  return path;
}

}  // namespace

World::~World() {
  // Plain teardown: the engine runs the destroy callbacks before it goes (Engine::Shutdown).
  for (auto& [id, w] : byId_)
    if (auto n = w.lock()) {
      // Emptying both lists drops what the node holds even if something outside the tree still
      // keeps the node itself alive.
      n->children.clear();
      n->components.clear();
    }
}

void World::Report(const Component& c, const char* what, const char* message) {
  auto node = Access::Node(c.Object());
  std::string where = node ? NodePath(*node) : std::string("(destroyed)");
  std::string type = Access::Type(c) ? Access::Type(c)->Name() : std::string("component");
  Log::Write("Error in " + type + "." + what + " on '" + where + "': " + message);
}

// Catches only exceptions derived from std::exception; anything else still reaches the caller.
void World::Guard(const Component& c, const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Report(c, what, e.what());
  }
}

std::shared_ptr<ObjectNode> World::NewNode(const std::string& name) {
  auto node = std::make_shared<ObjectNode>();
  // Ids count up from 1 and are not reused, so an old id cannot find a newer object.
  node->id = nextId_++;
  node->name = name;
  node->world = this;
  auto t = std::make_shared<Transform>();
  Access::Bind(*t, node, &TypeRegistry::Global().Of<Transform>());
  // The Transform must stay at index 0: SetParent casts that slot and the lifecycle loops start at
  // 1. It gets no entry in live_, so RunUpdates does not visit it.
  node->components.push_back(t);
  // The table entry is weak, so the caller must hold the returned pointer until the node is
  // attached.
  byId_[node->id] = node;
  return node;
}

// On an active, attached object, Awake and OnEnable run before this returns. Otherwise the
// component waits for RefreshActive to wake it.
Component* World::AddComponent(ObjectNode& node, std::shared_ptr<Component> component, const TypeInfo& type) {
  auto shared = NodeById(node.id);
  Access::Bind(*component, shared, &type);
  Component* c = component.get();
  node.components.push_back(std::move(component));
  // Read before the push, the size is the slot the component is about to take; with three entries
  // it gets index 3.
  Access::State(*c).liveIndex = live_.size();
  live_.push_back(c);
  if (node.attached && node.activeInHierarchy) {
    Access::State(*c).awoken = true;
    Guard(*c, "Awake", [c] { c->Awake(); });
    // Awake may have destroyed or disabled the component or deactivated its object, so all three
    // are checked again.
    if (c->Alive() && c->IsEnabled() && node.activeInHierarchy) NotifyEnabled(*c);
  }
  return c;
}

void World::NotifyEnabled(Component& c) {
  auto& st = Access::State(c);
  // The flag is set before the callback so that a nested enable cannot fire OnEnable twice.
  if (!st.enableNotified) {
    st.enableNotified = true;
    Guard(c, "OnEnable", [&c] { c.OnEnable(); });
  }
  // Start is queued at most once and runs in a later pass of RunUpdates. If the component is
  // disabled meanwhile, the entry stays queued and RunUpdates drops it.
  if (!st.started && !st.startQueued && c.Alive()) {
    st.startQueued = true;
    startQueue_.push_back(c.weak_from_this());
  }
}

void World::NotifyDisabled(Component& c) {
  auto& st = Access::State(c);
  // OnDisable fires only to match an earlier OnEnable, so repeated calls do nothing.
  if (st.enableNotified) {
    st.enableNotified = false;
    Guard(c, "OnDisable", [&c] { c.OnDisable(); });
  }
}

void World::SetComponentEnabled(Component& c, bool enabled) {
  auto node = Access::Node(c.Object());
  // On an inactive object nothing fires now; RefreshActive checks IsEnabled when the object
  // becomes active.
  if (!node || !node->attached || !node->activeInHierarchy) return;
  if (enabled) NotifyEnabled(c);
  else NotifyDisabled(c);
}

void World::RefreshActive(ObjectNode& node, bool parentActive) {
  bool now = parentActive && node.activeSelf && node.attached && !node.destroyed;
  // An unchanged node ends the walk, since its children depend on it alone. A child with
  // activeSelf off therefore keeps its whole branch asleep when the parent wakes.
  if (now == node.activeInHierarchy) return;
  node.activeInHierarchy = now;
  // Callbacks may add or remove components, so the loops use a copy. One added during waking is
  // woken by AddComponent, because activeInHierarchy is already set.
  auto comps = node.components;
  if (now) {
    for (std::size_t i = 1; i < comps.size(); ++i) {
      if (!node.activeInHierarchy) break;  // a wake call deactivated its own object
      Component& c = *comps[i];
      if (!c.Alive()) continue;
      if (!Access::State(c).awoken) {
        Access::State(c).awoken = true;
        Guard(c, "Awake", [&c] { c.Awake(); });
      }
      if (c.IsEnabled() && node.activeInHierarchy && c.Alive()) NotifyEnabled(c);
    }
  } else {
    for (std::size_t i = 1; i < comps.size(); ++i) {
      NotifyDisabled(*comps[i]);
      engine_.StopSequencesOf(*comps[i]);
    }
  }
  // Callbacks may also move or destroy children. The copy keeps the loop valid, the parent check
  // skips those that left, and the node's current state is passed on in case a callback changed
  // it.
  auto kids = node.children;
  for (auto& k : kids)
    if (k->parent.lock().get() == &node) RefreshActive(*k, node.activeInHierarchy);
}

// Scene -1 means the persistent list; for an unknown scene nothing is attached.
void World::AttachRoots(const std::vector<std::shared_ptr<ObjectNode>>& roots, int scene) {
  auto* list = scene == -1 ? &persistent_ : RootsOf(scene);
  if (!list) return;
  for (const auto& r : roots) {
    SetAttached(*r, scene);
    list->push_back(r);
  }
  // Waking is a second pass so that the first Awake already finds the whole batch in the tree,
  // although later roots are not active yet. The list pointer is not used here, as a callback
  // could add a scene and move it.
  for (const auto& r : roots) RefreshActive(*r, true);
}

// With a staged parent the node stays staged and nothing wakes, so this also serves to build trees
// before attaching them.
void World::AttachUnder(const std::shared_ptr<ObjectNode>& node, ObjectNode& parent) {
  node->parent = NodeById(parent.id);
  parent.children.push_back(node);
  if (parent.attached) SetAttached(*node, parent.scene);
  RefreshActive(*node, parent.activeInHierarchy);
}

// Runs no callbacks. Forget handles a single node, so the list must name every staged node,
// children included.
void World::DiscardStaged(const std::vector<std::shared_ptr<ObjectNode>>& nodes) {
  for (const auto& n : nodes) Forget(*n);
  for (const auto& n : nodes) {
    n->children.clear();
    n->components.clear();
  }
}

void World::SetActive(ObjectNode& node, bool active) {
  if (node.activeSelf == active) return;
  node.activeSelf = active;
  auto p = node.parent.lock();
  // Under an inactive parent only activeSelf changes; the object wakes when the parent does.
  RefreshActive(node, p ? p->activeInHierarchy : true);
}

// The pointer refers into scenes_ and may dangle once a scene is added or the scenes are unloaded.
std::vector<std::shared_ptr<ObjectNode>>* World::RootsOf(int scene) {
  if (scene == -1) return &persistent_;
  for (auto& s : scenes_)
    if (s.handle == scene) return &s.roots;
  return nullptr;
}

std::vector<std::shared_ptr<ObjectNode>>& World::Siblings(ObjectNode& node) {
  if (auto p = node.parent.lock()) return p->children;
  auto* roots = RootsOf(node.scene);
  if (!roots) throw MissingObjectError("object '" + node.name + "' belongs to no loaded scene");
  return *roots;
}

void World::Detach(ObjectNode& node) {
  // A staged node without a parent is in no list, so there is nothing to remove.
  if (!node.attached && node.parent.expired()) return;
  auto& sib = Siblings(node);
  // This may drop the last owning reference, so callers keep a shared pointer to the node across
  // the call.
  sib.erase(std::remove_if(sib.begin(), sib.end(), [&](const auto& s) { return s.get() == &node; }), sib.end());
  node.parent.reset();
}

void World::SetParent(ObjectNode& node, ObjectNode* parent, bool worldPositionStays) {
  // The walk starts at the new parent itself, so parenting an object to itself is refused too.
  for (ObjectNode* p = parent; p; p = p->parent.lock().get())
    if (p == &node) {
      Log::Write("SetParent: '" + node.name + "' cannot become a child of its own descendant");
      return;
    }
  // Owns the node while it is in no list, between Detach and the push below.
  auto self = NodeById(node.id);
  auto* t = static_cast<Transform*>(node.components[0].get());
  // Read before detaching, because these values are put back once the parent has changed.
  Vec3 pos = t->Position();
  Vec3 euler = t->EulerAngles();
  Vec3 scale = t->LossyScale();
  int scene = node.scene;
  Detach(node);
  if (parent) {
    node.parent = NodeById(parent->id);
    parent->children.push_back(self);
    SetScene(node, parent->scene);
  } else {
    auto* roots = RootsOf(scene);
    if (!roots) roots = RootsOf(activeScene_);
    if (roots) roots->push_back(self);
  }
  if (worldPositionStays) {
    t->SetPosition(pos);
    t->SetEulerAngles(euler);
    Vec3 ps = parent ? static_cast<Transform*>(parent->components[0].get())->LossyScale() : Vec3::One();
    // A scale of 6 under a parent scale of 2 becomes a local 3. A parent scale of 0 leaves the 6
    // as it is, avoiding a division by zero.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    t->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  RefreshActive(node, parent ? parent->activeInHierarchy : true);
}

void World::SetSiblingIndex(ObjectNode& node, int index) {
  auto& sib = Siblings(node);
  auto it = std::find_if(sib.begin(), sib.end(), [&](const auto& s) { return s.get() == &node; });
  if (it == sib.end()) return;
  auto keep = *it;
  sib.erase(it);
  // The index counts positions after removal. In A, B, C, moving A to 2 gives B, C, A; 99 is
  // clamped to the same place and -1 to the front.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, keep);
}

// Moves the whole tree containing the node, not just the node. Active state is unchanged, so no
// callbacks fire.
void World::MakePersistent(ObjectNode& node) {
  ObjectNode* root = &node;
  while (auto p = root->parent.lock()) root = p.get();
  if (root->scene == -1 || !root->attached) return;
  auto self = NodeById(root->id);
  Detach(*root);
  SetScene(*root, -1);
  persistent_.push_back(self);
}

void World::Destroy(ObjectNode& node, float delay) {
  if (node.destroyed) return;
  // At game time 10 a delay of 2.5 falls due at 12.5. destroyQueued stays unset, so an immediate
  // request can still come first; a zero or negative delay counts as immediate.
  if (delay > 0) {
    delayedDestroys_.push_back({engine_.GameTime() + delay, NodeById(node.id)});
    return;
  }
  if (node.destroyQueued) return;
  node.destroyQueued = true;
  destroyQueue_.push_back(NodeById(node.id));
}

void World::DestroyComponent(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    Log::Write("A Transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  // The same component may be listed twice; FlushDestroys skips the second entry because it is no
  // longer alive.
  componentDestroys_.push_back(component.weak_from_this());
}

void World::Forget(ObjectNode& node) {
  node.destroyed = true;
  node.activeInHierarchy = false;
  for (auto& c : node.components) {
    Access::MarkDestroyed(*c);
    if (c.get() != node.components[0].get()) {
      auto idx = Access::State(*c).liveIndex;
      // The slot is nulled, not erased, so other components keep their liveIndex and a running
      // update pass keeps its place.
      if (idx < live_.size() && live_[idx] == c.get()) live_[idx] = nullptr;
      liveDirty_ = true;
    }
  }
  byId_.erase(node.id);
}

// Callbacks see the subtree intact: every OnDisable runs first, then every OnDestroy, and only
// then is it detached and emptied. The caller must pass its own pointer, not the list element that
// Detach erases.
void World::DestroyNow(const std::shared_ptr<ObjectNode>& node) {
  if (node->destroyed) return;
  std::vector<std::shared_ptr<ObjectNode>> all;
  CollectSubtree(node, all);
  for (auto& n : all) {
    n->destroyQueued = true;  // requests made by the callbacks below change nothing
    auto comps = n->components;
    for (std::size_t i = 1; i < comps.size(); ++i) {
      NotifyDisabled(*comps[i]);
      engine_.StopSequencesOf(*comps[i]);
    }
  }
  for (auto& n : all) {
    auto comps = n->components;
    // A component that never woke gets no OnDestroy.
    for (std::size_t i = 1; i < comps.size(); ++i)
      if (Access::State(*comps[i]).awoken) Guard(*comps[i], "OnDestroy", [c = comps[i].get()] { c->OnDestroy(); });
  }
  if (node->attached || !node->parent.expired()) Detach(*node);
  for (auto& n : all) Forget(*n);
  for (auto& n : all) {
    n->children.clear();
    n->components.clear();
  }
}

void World::FlushDestroys() {
  double now = engine_.GameTime();
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    // The small tolerance absorbs rounding, so an object due at 12.5 goes at 12.4999995. Destroy
    // puts it in the queue emptied further down in this same call.
    if (it->due <= now + 1e-6) {
      if (auto n = it->node.lock()) Destroy(*n);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // Taking the list first means component destroys requested by these callbacks wait for the next
  // flush.
  auto comps = std::move(componentDestroys_);
  componentDestroys_.clear();
  for (auto& w : comps) {
    auto c = w.lock();
    if (!c || !c->Alive()) continue;
    auto node = Access::Node(c->Object());
    NotifyDisabled(*c);
    engine_.StopSequencesOf(*c);
    if (Access::State(*c).awoken) Guard(*c, "OnDestroy", [&c] { c->OnDestroy(); });
    Access::MarkDestroyed(*c);
    auto idx = Access::State(*c).liveIndex;
    if (idx < live_.size() && live_[idx] == c.get()) live_[idx] = nullptr;
    liveDirty_ = true;
    if (node) {
      auto& v = node->components;
      v.erase(std::remove(v.begin(), v.end(), c), v.end());
    }
  }
  // Repeats until empty, so an object whose OnDestroy destroys another object takes it along in
  // the same flush.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& w : queue)
      if (auto n = w.lock()) DestroyNow(n);
  }
  // Closes gaps in creation order: A, null, C becomes A, C, and C's index drops from 2 to 1. As
  // slots shift, this must not run from inside RunUpdates.
  if (liveDirty_) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
      if (!live_[i]) continue;
      Access::State(*live_[i]).liveIndex = out;
      live_[out++] = live_[i];
    }
    live_.resize(out);
    liveDirty_ = false;
  }
}

void World::RunUpdates() {
  // A Start queued by another Start lands in the fresh queue and runs in the next pass.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto& w : queue) {
    auto c = w.lock();
    if (!c) continue;
    auto& st = Access::State(*c);
    // Cleared before the checks, so a component that is inactive now can be queued again when it
    // is next enabled.
    st.startQueued = false;
    if (!c->Alive() || st.started || !c->IsActiveAndEnabled()) continue;
    st.started = true;
    Guard(*c, "Start", [&c] { c->Start(); });
  }
  // Components added during this pass wait for the next one. Access is by index because adding
  // them may reallocate live_.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c || !Access::State(*c).started || !c->IsActiveAndEnabled()) continue;
    try {
      c->Update();
    } catch (const std::exception& e) {
      Report(*c, "Update", e.what());
    }
  }
}

std::shared_ptr<ObjectNode> World::NodeById(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second.lock();
}

// Walks the live lists without copying, so the function must not add, remove or move objects.
// Skipping an inactive node skips its children, which cannot be active either.
void World::ForEachNode(const std::function<void(ObjectNode&)>& fn, bool activeOnly) const {
  std::function<void(ObjectNode&)> visit = [&](ObjectNode& n) {
    if (activeOnly && !n.activeInHierarchy) return;
    fn(n);
    for (const auto& c : n.children) visit(*c);
  };
  for (const auto& s : scenes_)
    for (const auto& r : s.roots) visit(*r);
  for (const auto& r : persistent_) visit(*r);
}

SceneObject World::Find(const std::string& nameOrPath) const {
  // A name with a slash is matched from the roots, with or without a leading slash; a plain name
  // matches at any depth.
  if (nameOrPath.find('/') != std::string::npos) {
    std::vector<std::string> parts;
    std::size_t start = nameOrPath[0] == '/' ? 1 : 0;
    while (start <= nameOrPath.size()) {
      auto slash = nameOrPath.find('/', start);
      parts.push_back(nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    std::vector<std::shared_ptr<ObjectNode>> level;
    for (const auto& s : scenes_) level.insert(level.end(), s.roots.begin(), s.roots.end());
    level.insert(level.end(), persistent_.begin(), persistent_.end());
    std::shared_ptr<ObjectNode> found;
    for (const auto& part : parts) {
      found = nullptr;
      // The first active match at each level is final. If two roots are called "Level" and only
      // the second has a "Door", "Level/Door" finds nothing.
      for (const auto& n : level)
        if (n->activeInHierarchy && n->name == part) {
          found = n;
          break;
        }
      if (!found) return {};
      level = found->children;
    }
    return Access::Handle(found);
  }
  return Access::Handle(FirstActive([&](const ObjectNode& n) { return n.name == nameOrPath; }));
}

SceneObject World::FindWithTag(const std::string& tag) const {
  return Access::Handle(FirstActive([&](const ObjectNode& n) { return n.tag == tag; }));
}

// Tests a node before its children and skips inactive branches; returns null when nothing matches.
std::shared_ptr<ObjectNode> World::FirstActive(const std::function<bool(const ObjectNode&)>& match) const {
  std::function<std::shared_ptr<ObjectNode>(const std::shared_ptr<ObjectNode>&)> visit =
      [&](const std::shared_ptr<ObjectNode>& n) -> std::shared_ptr<ObjectNode> {
    if (!n->activeInHierarchy) return nullptr;
    if (match(*n)) return n;
    for (const auto& c : n->children)
      if (auto hit = visit(c)) return hit;
    return nullptr;
  };
  for (const auto& s : scenes_)
    for (const auto& r : s.roots)
      if (auto hit = visit(r)) return hit;
  for (const auto& r : persistent_)
    if (auto hit = visit(r)) return hit;
  return nullptr;
}

std::vector<SceneObject> World::FindAllWithTag(const std::string& tag) const {
  std::vector<SceneObject> out;
  ForEachNode(
      [&](ObjectNode& n) {
        if (n.tag == tag) out.push_back(Access::Handle(NodeById(n.id)));
      },
      true);
  return out;
}

int World::AddScene(const std::string& name, int buildIndex) {
  LoadedScene s;
  s.handle = nextScene_++;
  s.name = name;
  s.buildIndex = buildIndex;
  scenes_.push_back(s);
  // Handle 0 means no active scene, so the first scene added becomes the active one.
  if (activeScene_ == 0) activeScene_ = s.handle;
  return s.handle;
}

void World::UnloadAllScenes() {
  for (auto& s : scenes_) {
    // DestroyNow removes each root from s.roots, so the loop needs its own copy. Destruction is
    // immediate here, callbacks included, without waiting for FlushDestroys.
    auto roots = s.roots;
    for (auto& r : roots) DestroyNow(r);
  }
  scenes_.clear();
  activeScene_ = 0;
}

// Null when no loaded scene has the active handle, as after UnloadAllScenes.
const LoadedScene* World::ActiveScene() const {
  for (const auto& s : scenes_)
    if (s.handle == activeScene_) return &s;
  return nullptr;
}

}  // namespace platform::detail

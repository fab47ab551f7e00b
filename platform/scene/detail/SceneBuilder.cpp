/*
 * Turns JSON descriptions of objects into node trees, for scene files, templates and copies of
 * live objects. Builder first creates all nodes and components as staged objects, expanding
 * template instances on the way, and fills in component fields only afterwards, when every id is
 * known. A failure at any point discards the staged nodes and surfaces as an error naming the
 * source. Clone and Spawn attach the finished tree to the world themselves and log build errors;
 * BuildStaged leaves both to its caller. Clone works by writing the live object out as JSON and
 * building that.
 */
#include "platform/scene/detail/SceneBuilder.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/WordNumber.h"
#include "platform/reflect/FieldCodec.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/ResourceStore.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/Transform.h"
#include "platform/scene/detail/Access.h"
#include "platform/scene/detail/World.h"

namespace platform::detail {
namespace {

// Deeper than any real scene; keeps a runaway file from exhausting the stack.
constexpr int kMaxDepth = 256;

// BuildObject refuses any key that is not in this set, so a new object key has to be added here as
// well as read there.
const std::set<std::string> kObjectKeys = {"id",    "name",     "tag",        "active",   "position",
                                           "scale", "rotation", "components", "children", "prefab"};

// Rewrites a template's ids (and references to them) into the scope of one instance.
void Scope(Json& j, const std::string& prefix, const std::set<std::string>& ids) {
  if (j.is_object()) {
    // A reference is an object with "ref" and at most one more key; anything larger is treated as
    // ordinary data. With prefix "ok/" and a template id "label", {"ref": "label"} becomes {"ref":
    // "ok/label"}. Ids that the template does not define stay as they are.
    if (j.contains("ref") && j["ref"].is_string() && j.size() <= 2) {
      auto r = j["ref"].get<std::string>();
      if (ids.count(r)) j["ref"] = prefix + r;
    }
    for (auto& [k, v] : j.items()) {
      if (k == "id" && v.is_string() && ids.count(v.get<std::string>())) {
        v = prefix + v.get<std::string>();
      } else if (k == "target" && v.is_string() && ids.count(v.get<std::string>())) {
        v = prefix + v.get<std::string>();
      } else {
        Scope(v, prefix, ids);
      }
    }
  } else if (j.is_array()) {
    for (auto& e : j) Scope(e, prefix, ids);
  }
}

// Follows only "children", so an "id" inside a component's fields is not collected. The id of a
// nested instance is, but not the ids inside its template: those get their own prefix when that
// instance is expanded.
void CollectIds(const Json& obj, std::set<std::string>& ids) {
  if (obj.contains("id") && obj["id"].is_string()) ids.insert(obj["id"].get<std::string>());
  if (obj.contains("children") && obj["children"].is_array())
    for (const auto& c : obj["children"]) CollectIds(c, ids);
}

// Holds the state of a single build and is the context through which field readers resolve
// references, sprites and clips. Nothing is cleared after BuildAll, so each build needs a new
// Builder.
class Builder : public ReadContext {
 public:
  Builder(Engine& e, std::string source) : engine_(e), world_(e.GetWorld()), source_(std::move(source)) {}

  // reportCalls: authored files (scenes, templates) name their unanswered calls; a clone
  // of a live object does not say again what its file said.
  std::vector<std::shared_ptr<ObjectNode>> BuildAll(const Json& objects, bool reportCalls = true) {
    std::vector<std::shared_ptr<ObjectNode>> roots;
    try {
      if (!objects.is_array()) throw SceneError(source_ + ": \"objects\" must be an array");
      // Creating every object before any field is read lets a field refer to an object that stands
      // later in the file.
      for (std::size_t i = 0; i < objects.size(); ++i) roots.push_back(Build(objects[i], nullptr, "", 1));
      ApplyFields();
      if (reportCalls) ReportUnansweredCalls();
    } catch (const SceneError&) {
      Discard();
      throw;
    } catch (const std::exception& e) {
      // Whatever the JSON or standard library throws is still a fault of this file.
      Discard();
      throw SceneError(source_ + ": " + e.what());
    } catch (...) {
      Discard();
      throw;
    }
    return roots;
  }

  SceneObject ResolveObject(const std::string& id) override {
    // Ids of this build come before live objects. That order makes cloning work: a snapshot's ids
    // have the form "#12", so a reference to "#12" inside the copied tree finds the new copy,
    // while "#40" outside it falls through to the live object with number 40.
    if (auto it = ids_.find(id); it != ids_.end()) return Access::Handle(it->second);
    if (!id.empty() && id[0] == '#') {
      auto number = WordNumber::Whole(id.substr(1), 0, std::numeric_limits<long long>::max(), "");
      if (!number) throw FieldError("bad object reference '" + id + "': expected '#' and an object number");
      auto n = world_.NodeById(static_cast<std::uint64_t>(*number));
      if (n) return Access::Handle(n);
    }
    throw FieldError("dangling reference '" + id + "'");
  }
  // Set only while ApplyFields runs; during the reading of position, scale or rotation this is an
  // absent handle.
  SceneObject Self() override { return Access::Handle(current_); }
  Sprite LoadSprite(const std::string& name) override {
    Sprite s = engine_.Assets().FindSprite(name);
    if (!s) throw FieldError("missing sprite '" + name + "'");
    return s;
  }
  AudioClip LoadClip(const std::string& name) override {
    AudioClip c = engine_.Assets().FindClip(name);
    if (!c) throw FieldError("missing sound clip '" + name + "'");
    return c;
  }

 private:
  // One component whose fields are still to be read. The JSON is held by value because the merged
  // copy of a template instance is gone once BuildObject returns, and the node is held because it
  // owns the component.
  struct Pending {
    std::shared_ptr<ObjectNode> node;
    Component* component;
    const TypeInfo* type;
    Json fields;
    std::string path;
  };

  [[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw SceneError(source_ + ": object '" + path + "': " + what);
  }

  // The merged object of an instance; `templatePath` is the template's own path.
  Json Expand(const Json& obj, const std::string& path, std::string& templatePath) {
    const auto& name = obj["prefab"];
    if (!name.is_string()) Fail(path, "\"prefab\" must be a template path");
    Prefab p = engine_.Resources().Load(name.get<std::string>());
    if (!p) Fail(path, "no template '" + name.get<std::string>() + "'");
    // Only templates whose children are being built at this moment are listed, so using one
    // template many times side by side is fine, while A inside B inside A fails with the whole
    // chain in the message.
    for (const auto& open : expanding_)
      if (open == p.Path()) {
        std::string chain;
        for (const auto& t : expanding_) chain += t + " -> ";
        Fail(path, "templates include each other: " + chain + p.Path());
      }
    templatePath = p.Path();
    Json base = p.Root();
    if (!base.is_object()) Fail(path, "template '" + p.Path() + "' must be a JSON object");
    if (base.contains("prefab")) Fail(path, "template '" + p.Path() + "' may not itself be an instance");
    if (base.contains("id") && !base["id"].is_string())
      Fail(path, "template '" + p.Path() + "': \"id\" must be a string");
    std::set<std::string> inner;
    CollectIds(base, inner);
    // The instance's own id becomes the scope of the ids inside it: instance "ok" gives
    // "ok/label". Without an id a counter supplies "$1/", "$2/" and so on, so two unnamed
    // instances of one template do not clash. Nested instances add up, since the inner one's id
    // already has the outer prefix: "menu/ok/label".
    std::string prefix = (obj.contains("id") && obj["id"].is_string() ? obj["id"].get<std::string>()
                                                                      : "$" + std::to_string(++instances_)) +
                         "/";
    Scope(base, prefix, inner);
    std::string rootAlias = base.contains("id") ? base["id"].get<std::string>() : "";
    // The instance's keys replace the template's whole values. This comes after Scope, so ids and
    // references written in the instance keep the scope of the file around it.
    for (const auto& [k, v] : obj.items()) {
      if (k == "prefab" || k == "components" || k == "children") continue;
      base[k] = v;
    }
    // An instance id replaces the root's scoped id, but references inside the template were
    // already rewritten to the old one. With root id "button" and instance "ok" they say
    // "ok/button", so that name is kept as a second id for the same node.
    if (!rootAlias.empty() && base.contains("id") && base["id"] != rootAlias) base["$alias"] = rootAlias;
    if (obj.contains("components")) {
      if (!obj["components"].is_array()) Fail(path, "\"components\" must be an array");
      if (!base.contains("components")) base["components"] = Json::array();
      for (const auto& oc : obj["components"]) {
        bool merged = false;
        for (auto& bc : base["components"])
          if (bc.value("type", "") == oc.value("type", "-")) {
            for (const auto& [k, v] : oc.items()) bc[k] = v;
            merged = true;
            break;
          }
        if (!merged) base["components"].push_back(oc);
      }
    }
    if (obj.contains("children")) {
      if (!base.contains("children")) base["children"] = Json::array();
      for (const auto& c : obj["children"]) base["children"].push_back(c);
    }
    return base;
  }

  std::shared_ptr<ObjectNode> Build(const Json& given, const std::shared_ptr<ObjectNode>& parent,
                                    const std::string& parentPath, int depth) {
    std::string guess = given.is_object() && given.contains("name") && given["name"].is_string()
                            ? given["name"].get<std::string>()
                            : std::string("?");
    std::string path = parentPath.empty() ? guess : parentPath + "/" + guess;
    // Roots are built at depth 1, so 256 levels pass and the 257th fails.
    if (depth > kMaxDepth) Fail(path, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
      return BuildObject(given, parent, path, depth);
    } catch (const SceneError&) {
      throw;
    } catch (const std::exception& e) {
      Fail(path, e.what());
    }
  }

  std::shared_ptr<ObjectNode> BuildObject(const Json& given, const std::shared_ptr<ObjectNode>& parent,
                                          const std::string& path, int depth) {
    if (!given.is_object()) Fail(path, "an object must be a JSON object");
    // Only an instance needs its own merged copy; anything else is read where it is, so
    // that deep nesting costs no copies of the subtrees below.
    Json expanded;
    std::string templatePath;
    if (given.contains("prefab")) {
      expanded = Expand(given, path, templatePath);
    }
    // Expand fills templatePath, so an empty one means that the object is no instance and is read
    // in place.
    const Json& obj = templatePath.empty() ? given : expanded;
    for (const auto& [k, v] : obj.items())
      if (!kObjectKeys.count(k) && k != "$alias") Fail(path, "unknown key '" + k + "'");
    if (obj.contains("name") && !obj["name"].is_string()) Fail(path, "\"name\" must be a string");
    std::string name = obj.value("name", std::string("Object"));
    auto node = world_.NewNode(name);
    // Recorded before anything else can fail, so that Discard also reaches a half-built node.
    staged_.push_back(node);
    if (parent) {
      node->parent = parent;
      parent->children.push_back(node);
    }
    auto addId = [&](const Json& idj) {
      if (!idj.is_string()) Fail(path, "\"id\" must be a string");
      auto id = idj.get<std::string>();
      // Ids must be unique over the whole build, including the scoped ids from instances; a silent
      // overwrite would send references to the wrong object.
      if (ids_.count(id)) Fail(path, "duplicate id '" + id + "'");
      ids_[id] = node;
    };
    if (obj.contains("id")) addId(obj["id"]);
    if (obj.contains("$alias")) addId(obj["$alias"]);
    if (obj.contains("tag")) {
      if (!obj["tag"].is_string()) Fail(path, "\"tag\" must be a string");
      node->tag = obj["tag"].get<std::string>();
    }
    if (obj.contains("active")) {
      if (!obj["active"].is_boolean()) Fail(path, "\"active\" must be true or false");
      node->activeSelf = obj["active"].get<bool>();
    }
    auto& t = static_cast<Transform&>(*node->components[0]);
    auto readVec = [&](const char* key, Vec3 start) {
      Vec3 v = start;
      try {
        FieldCodec<Vec3>::Read(v, obj.at(key), *this);
      } catch (const FieldError& e) {
        Fail(path, std::string("\"") + key + "\": " + e.what());
      }
      return v;
    };
    if (obj.contains("position")) t.SetLocalPosition(readVec("position", {}));
    if (obj.contains("scale")) t.SetLocalScale(readVec("scale", Vec3::One()));
    if (obj.contains("rotation")) t.SetLocalEulerAngles(readVec("rotation", {}));
    if (obj.contains("components")) {
      if (!obj["components"].is_array()) Fail(path, "\"components\" must be an array");
      for (const auto& cj : obj["components"]) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
          Fail(path, "every component needs a \"type\"");
        auto typeName = cj["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Global().Find(typeName);
        if (!type) Fail(path, "unknown component type '" + typeName + "'");
        // Each new node already has its Transform as component 0, so a file may not add a second
        // one.
        if (typeName == "Transform") Fail(path, "set the transform with \"position\", \"scale\" and \"rotation\"");
        if (!type->Creatable()) Fail(path, "component type '" + typeName + "' cannot be created");
        Component* c = world_.AddComponent(*node, type->Create(), *type);
        if (cj.contains("enabled")) {
          if (!cj["enabled"].is_boolean()) Fail(path, typeName + ": \"enabled\" must be true or false");
          c->SetEnabled(cj["enabled"].get<bool>());
        }
        pending_.push_back({node, c, type, cj, path});
      }
    }
    if (obj.contains("children")) {
      if (!obj["children"].is_array()) Fail(path, "\"children\" must be an array");
      // Stays listed just while the children are built, which is where the template could include
      // itself again. An exception skips the pop, which does no harm as the whole build is then
      // given up.
      if (!templatePath.empty()) expanding_.push_back(templatePath);
      for (const auto& cj : obj["children"]) Build(cj, node, path, depth + 1);
      if (!templatePath.empty()) expanding_.pop_back();
    }
    return node;
  }

  void ApplyFields() {
    for (auto& p : pending_) {
      current_ = p.node;
      for (const auto& [key, value] : p.fields.items()) {
        // Both were dealt with when the component was created and are not reflected fields.
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* f = p.type->FindField(key);
        if (!f) Fail(p.path, "component '" + p.type->Name() + "' has no field '" + key + "'");
        if (f->readOnly) Fail(p.path, "component '" + p.type->Name() + "' field '" + key + "' cannot be set");
        try {
          f->read(*p.component, value, *this);
        } catch (const FieldError& e) {
          Fail(p.path, "component '" + p.type->Name() + "' field '" + key + "': " + e.what());
        } catch (const SceneError&) {
          throw;
        } catch (const std::exception& e) {
          Fail(p.path, "component '" + p.type->Name() + "' field '" + key + "': " + e.what());
        }
      }
    }
    current_.reset();
  }

  // Not an error: an operation may come with a component added at run time. But a
  // misspelt name would otherwise only show as silence when the call is made.
  void ReportUnansweredCalls() {
    for (auto& p : pending_) {
      std::vector<std::string> lines;
      p.component->CollectUnansweredCalls(lines);
      for (const auto& l : lines) Log::Write(source_ + ": object '" + p.path + "': " + l);
    }
  }

  void Discard() { world_.DiscardStaged(staged_); }

  Engine& engine_;
  World& world_;
  std::string source_;
  std::map<std::string, std::shared_ptr<ObjectNode>> ids_;
  std::vector<Pending> pending_;
  std::vector<std::shared_ptr<ObjectNode>> staged_;
  std::shared_ptr<ObjectNode> current_;
  int instances_ = 0;
  // The templates being built, outermost first (an instance inside itself never ends).
  std::vector<std::string> expanding_;
};

// Called after BuildAll has succeeded, so the tree enters the live world with its references
// resolved and fields set. An absent or destroyed parent makes it a root of the active scene, or a
// persistent one (-1) when the active handle is 0.
void AttachBuilt(Engine& engine, const std::shared_ptr<ObjectNode>& root, const SceneObject& parent) {
  World& w = engine.GetWorld();
  if (parent) {
    w.AttachUnder(root, Access::Checked(parent));
  } else {
    w.AttachRoots({root}, w.ActiveSceneHandle() ? w.ActiveSceneHandle() : -1);
  }
}

}  // namespace

Json SceneBuilder::ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw SceneError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  Json j;
  try {
    j = ParseJsonWithComments(text.str());
  } catch (const Json::exception& e) {
    // Parse errors, and numbers too large to hold (1e400).
    throw SceneError(path + ": not valid JSON: " + e.what());
  }
  // Checks only that "objects" is there; BuildAll checks that it is an array.
  if (!j.is_object() || !j.contains("objects")) throw SceneError(path + ": expected an object with \"objects\"");
  return j;
}

// The returned roots are not yet part of the live tree; the caller must attach them and handle
// SceneError.
std::vector<std::shared_ptr<ObjectNode>> SceneBuilder::BuildStaged(Engine& engine, const Json& sceneFile,
                                                                   const std::string& source) {
  Builder b(engine, source);
  return b.BuildAll(sceneFile.at("objects"));
}

// Writes an object in the format that BuildObject reads. worldTransform applies to the top object
// only; children are written with local values, since their parent is copied along with them.
Json SceneBuilder::Snapshot(const SceneObject& object, bool worldTransform) {
  ObjectNode& n = Access::Checked(object);
  const auto& t = object.GetTransform();
  Json j;
  j["id"] = "#" + std::to_string(n.id);
  j["name"] = n.name;
  j["tag"] = n.tag;
  j["active"] = n.activeSelf;
  j["position"] = FieldCodec<Vec3>::Write(worldTransform ? t.Position() : t.LocalPosition());
  j["scale"] = FieldCodec<Vec3>::Write(worldTransform ? t.LossyScale() : t.LocalScale());
  j["rotation"] = FieldCodec<Vec3>::Write(worldTransform ? t.EulerAngles() : t.LocalEulerAngles());
  Json comps = Json::array();
  // Starts at 1 because component 0 is the Transform, already covered by the three keys above and
  // refused by BuildObject as a listed component.
  for (std::size_t i = 1; i < n.components.size(); ++i) {
    const Component& c = *n.components[i];
    Json cj;
    cj["type"] = c.Type().Name();
    if (!c.IsEnabled()) cj["enabled"] = false;
    for (const auto& f : c.Type().Fields())
      if (f.serialized) cj[f.name] = f.write(c);
    comps.push_back(std::move(cj));
  }
  j["components"] = std::move(comps);
  Json kids = Json::array();
  for (const auto& child : n.children) kids.push_back(Snapshot(Access::Handle(child), false));
  j["children"] = std::move(kids);
  return j;
}

SceneObject SceneBuilder::Clone(Engine& engine, const SceneObject& original, const SceneObject& parent) {
  if (!original) throw MissingObjectError("cannot clone an object that no longer exists");
  // Without a parent the copy becomes a root, so it takes the original's world values to appear in
  // the same place: scale 3 under a parent of scale 2 is written as 6. Under a given parent the
  // local values are kept. The snapshot is complete before anything is built, so a copy may be
  // placed under its own original without endless growth.
  Json tree = Snapshot(original, !parent);
  Builder b(engine, "clone of '" + original.Path() + "'");
  std::vector<std::shared_ptr<ObjectNode>> roots;
  try {
    roots = b.BuildAll(Json::array({tree}), false);
  } catch (const SceneError& e) {
    Log::Write(std::string("Instantiate: ") + e.what());
    return {};
  }
  AttachBuilt(engine, roots[0], parent);
  return Access::Handle(roots[0]);
}

SceneObject SceneBuilder::Spawn(Engine& engine, const Prefab& prefab, const SceneObject& parent) {
  // An absent template gives an absent handle without a log line, unlike a template that fails to
  // build.
  if (!prefab) return {};
  Builder b(engine, "template '" + prefab.Path() + "'");
  std::vector<std::shared_ptr<ObjectNode>> roots;
  try {
    roots = b.BuildAll(Json::array({prefab.Root()}));
  } catch (const SceneError& e) {
    Log::Write(std::string("Instantiate: ") + e.what());
    return {};
  }
  AttachBuilt(engine, roots[0], parent);
  return Access::Handle(roots[0]);
}

}  // namespace platform::detail

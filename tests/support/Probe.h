/*
 * A component that tests place in scenes to see which callbacks ran and in what order. Lifecycle
 * methods and some of the reflected operations go through Note, which appends to one journal
 * shared by every probe. RegisterProbe puts the type in the global registry, which has to happen
 * before anything looks it up there.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/reflect/SceneEvent.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace testing_support {

// Records its lifecycle calls and by-name calls into a shared journal, and carries one
// field of each reflected kind so tests can exercise scene files and clones.
class Probe : public platform::Component {
 public:
  // The list lives until the process ends and is not emptied here, so entries from earlier tests
  // stay until a caller clears it through this reference.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
  }
  static void Reflect(platform::TypeBuilder<Probe>& t) {
    t.Field("label", &Probe::label)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("offset", &Probe::offset)
        .Field("target", &Probe::target)
        .Field("targets", &Probe::targets)
        .Field("buddy", &Probe::buddy)
        .Field("picture", &Probe::picture)
        .Field("onPoke", &Probe::onPoke)
        .Op("Ping", &Probe::Ping)
        .Op("Add", &Probe::Add)
        .Op("SetLabel", &Probe::SetLabel)
        .Op("Poke", &Probe::Poke);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Counted even when logUpdates is off, which keeps per-frame entries out of the journal by
    // default.
    ++updates;
    if (logUpdates) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Ping() { Note("Ping"); }
  void Add(int n) {
    // The entry holds the amount added, not the total: Add(2) with count 3 leaves 5 and writes
    // "probe:Add 2".
    count += n;
    Note("Add " + std::to_string(n));
  }
  void SetLabel(std::string s) { label = std::move(s); }
  void Poke() { onPoke.Invoke(); }

  // Uses the label of the moment, so entries written before SetLabel keep the old prefix.
  void Note(const std::string& what) { Journal().push_back(label + ":" + what); }

  std::string label = "probe";
  int count = 0;
  float speed = 0;
  bool flag = false;
  platform::Vec3 offset;
  platform::SceneObject target;
  std::vector<platform::SceneObject> targets;
  platform::Ref<Probe> buddy;
  platform::Sprite picture;
  platform::SceneEvent onPoke;
  int updates = 0;
  bool logUpdates = false;
};

inline void RegisterProbe() { platform::TypeRegistry::Global().Register<Probe>(); }

}  // namespace testing_support

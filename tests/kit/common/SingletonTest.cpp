/*
 * Checks the rules of a class-wide component instance: which copy becomes the instance, how a
 * missing one is made, when it is set up, and when it goes away. Small component classes count or
 * record their own setup, and the tests load JSON scenes or templates into a test engine and
 * compare the results with what the engine still holds. Instances are recorded per class, so a
 * test depends on its engine being new. Destruction waits for the end of a frame, so the tests
 * step the engine before they check that an object is gone.
 */
#include "kit/common/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <future>
#include <latch>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using Oskavel::Common::Singleton;
using platform::SceneObject;
using testing_support::Probe;

namespace {

// Each class below has its own class-wide instance, so each plays one part.

// Counts its Ini calls; has a reflected field so that scene files can tell copies apart.
class Keeper : public Singleton<Keeper> {
 public:
  static void Reflect(platform::TypeBuilder<Keeper>& t) { t.Base<Singleton<Keeper>>().Field("label", &Keeper::label); }
  using Singleton::WillBeDestroyed;
  std::string label;
  int inis = 0;

 protected:
  void Ini() override { ++inis; }
};

// No scene file or template here names this class, so Instance() has to make it on a bare object.
class Lonely : public Singleton<Lonely> {
 public:
  int inis = 0;

 protected:
  void Ini() override { ++inis; }
};

// The label comes from the template's JSON, which shows that the instance was built from there and
// not on a bare object.
class Templated : public Singleton<Templated> {
 public:
  static void Reflect(platform::TypeBuilder<Templated>& t) { t.Field("label", &Templated::label); }
  std::string label;
  int inis = 0;

 protected:
  void Ini() override { ++inis; }
};

// Built from an inactive template: it is recorded before it ever wakes.
class Sleeper : public Singleton<Sleeper> {
 public:
  using Singleton::WillBeDestroyed;
  int inis = 0;
  int wakes = 0;

 protected:
  // The base handler runs first because it decides whether this copy is a duplicate. A copy marked
  // for removal returns before the count, so wakes counts only a surviving copy.
  void Awake() override {
    Singleton::Awake();
    if (WillBeDestroyed()) return;
    ++wakes;
  }
  void Ini() override { ++inis; }
};

// Skips the base's wake handler, so its copies are present but none is recorded.
class Unrecorded : public Singleton<Unrecorded> {
 public:
  using Singleton::WillBeDestroyed;
  int inis = 0;

 protected:
  void Awake() override {}
  void Ini() override { ++inis; }
};

class Hollow : public Singleton<Hollow> {};

// Fails in its constructor on request, and otherwise records whether the instance lock was held
// during Ini.
class Broken : public Singleton<Broken> {
 public:
  // Asked from another thread: try_lock on a mutex this thread holds would be undefined.
  static bool LockIsFree() {
    return std::async(std::launch::async,
                      [] {
                        // A successful try has to be undone here, because the lock belongs to this
                        // helper thread, which is about to end.
                        if (!instanceLock.try_lock()) return false;
                        instanceLock.unlock();
                        return true;
                      })
        .get();
  }
  // Starts as true, so a later false shows both that Ini ran and that the lock was held at that
  // moment.
  bool lockFreeDuringIni = true;
  // Static because it must be set before any object exists, and it stays set until a test clears
  // it.
  static inline bool failToConstruct = false;
  Broken() {
    if (failToConstruct) throw std::runtime_error("cannot make a Broken");
  }

 protected:
  void Ini() override { lockFreeDuringIni = LockIsFree(); }
};

// Asks for itself from Ini.
class Reentrant : public Singleton<Reentrant> {
 public:
  Reentrant* seenByInstance = nullptr;
  Reentrant* seenByUnSafe = nullptr;

 protected:
  // Both calls happen while this object is still being set up. They can return it only if it is
  // already visible to its own Ini, and without the call waiting on a lock its own thread holds.
  void Ini() override {
    seenByInstance = Instance();
    seenByUnSafe = UnSafeInstance();
  }
};

class SceneBound : public Singleton<SceneBound> {
 public:
  // Set in the constructor so that the choice is in place before the object is taken as the
  // instance.
  SceneBound() { keepAcrossScenes = false; }
};

class Raced : public Singleton<Raced> {
 public:
  // Counts constructions, so a second object shows up even if it is removed again at once. The
  // counter is atomic because the constructor runs on whichever racing thread gets there first.
  Raced() { ++made; }
  static inline std::atomic<int> made{0};
  // A plain bool that other threads read, so they rely on GetInstance() to order the read after
  // the write in Ini.
  bool ready = false;

 protected:
  void Ini() override {
    // Slow on purpose: the other callers arrive while the instance is being set up.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ready = true;
  }
};

// Its Ini fails while `failures` is above 0. Each test below uses its own class.
template <class S>
class Faulty : public Singleton<S> {
 public:
  static bool LockIsFree() {
    return std::async(std::launch::async,
                      [] {
                        if (!Singleton<S>::instanceLock.try_lock()) return false;
                        Singleton<S>::instanceLock.unlock();
                        return true;
                      })
        .get();
  }
  // Each S gets its own counter, and it outlives the objects, so a retry on a fresh object sees
  // what the failed one left.
  static inline int failures = 0;
  int inis = 0;

 protected:
  void Ini() override {
    if (failures > 0) {
      // Counted down before the throw, so failures = 1 makes the first Ini throw and leaves 0, and
      // the second reaches ++inis. A failed run never counts in inis.
      --failures;
      throw std::runtime_error("cannot set up");
    }
    ++inis;
  }
};

// Made on a new object, from an active template, from an inactive one; found in the
// scene without having woken as the instance; woken in the scene.
class FaultyMade : public Faulty<FaultyMade> {};
class FaultyTemplated : public Faulty<FaultyTemplated> {};
class FaultyAsleep : public Faulty<FaultyAsleep> {};
// The empty wake handler keeps loading from recording the object or using up the failure, so
// Instance() has to find it in the scene and run Ini itself.
class FaultyFound : public Faulty<FaultyFound> {
 protected:
  void Awake() override {}
};
class FaultyWoken : public Faulty<FaultyWoken> {};

// Placed in a scene on an inactive object.
class Dormant : public Singleton<Dormant> {
 public:
  using Singleton::WillBeDestroyed;
  int inis = 0;

 protected:
  void Ini() override { ++inis; }
};

class NotASingleton : public platform::Component {};

// Tests at compile time whether the call is well formed, without making it. The answer can be
// false only if Singleton<T> refuses T in the declaration; an error inside a function body would
// stop the build instead.
template <class T>
concept CanAskFor = requires {
  Singleton<T>::GetInstance();
};
static_assert(CanAskFor<Keeper>);
static_assert(!CanAskFor<NotASingleton>);

// The true argument brings in inactive objects too, so deactivated duplicates and sleeping copies
// are counted. Several tests also rely on the order of the result.
template <class T>
std::vector<T*> AllOf() {
  return platform::SceneObject::FindObjectsOfType<T>(true);
}

// Searching backwards from position 0 can match only at the start of the line: "dup:" matches
// "dup:Start" but not "a dup:Start".
bool JournalHas(const std::string& prefix) {
  for (const auto& line : Probe::Journal())
    if (line.rfind(prefix, 0) == 0) return true;
  return false;
}

// Gives each test its own engine, the shared scenes and an empty probe journal.
class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Types have to be registered before a scene or template that names them is loaded. Classes
    // used by a single test are registered in that test.
    testing_support::RegisterProbe();
    // The journal is shared by the whole process, so lines from an earlier test would otherwise be
    // found by JournalHas.
    Probe::Journal().clear();
    auto& types = platform::TypeRegistry::Global();
    types.Register<Keeper>();
    types.Register<Templated>();
    types.Register<Sleeper>();
    types.Register<Unrecorded>();
    types.Register<Hollow>();
    types.Register<Broken>();
    types.Register<Reentrant>();
    types.Register<Raced>();
    // The probe sits after the second Keeper on the same object, so its journal lines would show
    // whether the rest of a duplicate's object still ran.
    engine.WriteScene("First", R"({ "objects": [
      { "name": "KeeperA", "components": [ {"type": "Keeper", "label": "a"} ] },
      { "name": "KeeperB", "components": [ {"type": "Keeper", "label": "b"}, {"type": "Probe", "label": "dup"} ] }
    ]})");
    // Used as the scene to move to. Its Keeper is a late duplicate, and Scenery proves that the
    // new scene really loaded.
    engine.WriteScene("Second", R"({ "objects": [
      { "name": "KeeperC", "components": [ {"type": "Keeper", "label": "c"} ] },
      { "name": "Scenery" }
    ]})");
    engine.WriteScene("Empty", R"({ "objects": [] })");
  }

  // Steps one frame after the request, so that callers can look at the new scene as soon as this
  // returns.
  void ChangeScene(const std::string& name) {
    platform::SceneManager::LoadScene(name);
    engine->Step();
  }

  // Instance() looks under "Singleton/" plus the class name. Adding to a path again replaces the
  // template there, which the Hollow test needs.
  void AddTemplate(const std::string& path, const std::string& json) {
    engine->Resources().Add(path, platform::ParseJsonWithComments(json));
  }

  testing_support::TestEngine engine;
};

TEST_F(SingletonTest, FirstOfTwoInOneSceneStaysAcrossScenesAndTheSecondRemovesItself) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  auto keepers = AllOf<Keeper>();
  ASSERT_EQ(keepers.size(), 2u);
  // The survivor has moved to the persistent root, which comes after the scenes.
  Keeper* a = keepers[1];
  Keeper* b = keepers[0];
  ASSERT_EQ(a->label, "a");
  ASSERT_EQ(b->label, "b");
  // The handle is taken while b is alive. After the next step the pointer b may no longer be used,
  // but the handle can still be asked whether the object exists.
  SceneObject bObject = b->Object();

  EXPECT_EQ(Keeper::UnSafeInstance(), a);
  EXPECT_EQ(a->inis, 1);
  EXPECT_FALSE(a->WillBeDestroyed());
  EXPECT_TRUE(b->WillBeDestroyed());
  EXPECT_EQ(b->inis, 0);
  EXPECT_FALSE(bObject.ActiveSelf());  // gone at once, destroyed at the end of the frame

  engine->Step();
  EXPECT_FALSE(bObject.Exists());
  EXPECT_FALSE(JournalHas("dup:"));  // nothing else on the duplicate's object ran

  ChangeScene("Second");
  // This extra frame lets the removal of copy "c" finish before the copies are counted.
  engine->Step();
  EXPECT_EQ(Keeper::Instance(), a);
  EXPECT_EQ(a->label, "a");
  EXPECT_EQ(a->inis, 1);
  ASSERT_EQ(AllOf<Keeper>().size(), 1u);  // the copy in the new scene removed itself
  EXPECT_TRUE(SceneObject::Find("Scenery"));
}

// Here the duplicate shares its object with the instance, so removing the whole object, as happens
// to KeeperB, would take the instance with it. Only the component may go.
TEST_F(SingletonTest, DuplicateOnTheInstancesOwnObjectRemovesOnlyItself) {
  ASSERT_TRUE(engine->Scenes().LoadNow("First"));
  Keeper* a = Keeper::Instance();
  SceneObject object = a->Object();

  Keeper* twin = object.AddComponent<Keeper>();
  EXPECT_TRUE(twin->WillBeDestroyed());
  engine->Step();

  ASSERT_TRUE(object.Exists());
  EXPECT_EQ(object.GetComponents<Keeper>(), std::vector<Keeper*>{a});
  EXPECT_EQ(Keeper::Instance(), a);
}

TEST_F(SingletonTest, UnSafeInstanceMakesNothingAndInstanceMakesAnObjectNamedAfterTheClass) {
  ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));
  EXPECT_EQ(Lonely::UnSafeInstance(), nullptr);
  EXPECT_TRUE(AllOf<Lonely>().empty());

  Lonely* made = Lonely::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Object().Name(), "Lonely");
  EXPECT_EQ(made->inis, 1);
  EXPECT_EQ(Lonely::UnSafeInstance(), made);
  EXPECT_EQ(Lonely::GetInstance(), made);
  EXPECT_EQ(AllOf<Lonely>().size(), 1u);

  // The next scene holds no Lonely, so getting the same pointer with inis still 1 means that the
  // object was carried over and not set up again.
  ChangeScene("Second");
  EXPECT_EQ(Lonely::Instance(), made);
  EXPECT_EQ(made->inis, 1);
}

TEST_F(SingletonTest, InstanceBuildsFromTheTemplateNamedAfterTheClass) {
  // The object's name differs from the class name on purpose: finding "From template" and not
  // "Templated" tells a template copy from a bare object.
  AddTemplate("Singleton/Templated", R"({ "name": "From template",
    "components": [ {"type": "Templated", "label": "templated"} ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));
  EXPECT_EQ(Templated::UnSafeInstance(), nullptr);
  EXPECT_FALSE(SceneObject::Find("From template"));

  Templated* made = Templated::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->label, "templated");
  EXPECT_EQ(made->Object(), SceneObject::Find("From template"));
  EXPECT_FALSE(SceneObject::Find("Templated"));
  EXPECT_EQ(made->inis, 1);

  ChangeScene("Second");
  EXPECT_EQ(Templated::Instance(), made);
  EXPECT_EQ(made->inis, 1);
}

// An inactive object does not wake when it is made, so inis at 1 with wakes at 0 shows that
// Instance() ran Ini itself. Waking later must recognise the object as the recorded instance,
// neither repeating Ini nor marking it as a duplicate.
TEST_F(SingletonTest, InstanceFromAnInactiveTemplateIsSetUpAndKeptBeforeItWakes) {
  AddTemplate("Singleton/Sleeper", R"({ "name": "Sleeper", "active": false, "components": [ {"type": "Sleeper"} ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));

  Sleeper* s = Sleeper::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->wakes, 0);
  EXPECT_EQ(s->inis, 1);

  ChangeScene("Second");
  // UnSafeInstance() is asked because it makes nothing; Instance() could hide a lost object by
  // building another from the template.
  ASSERT_EQ(Sleeper::UnSafeInstance(), s);

  s->Object().SetActive(true);
  EXPECT_EQ(s->wakes, 1);
  EXPECT_EQ(s->inis, 1);
  EXPECT_FALSE(s->WillBeDestroyed());
  EXPECT_EQ(Sleeper::Instance(), s);
}

TEST_F(SingletonTest, ThreePresentAndNoneRecordedKeepsTheFirstAndDestroysTheOthers) {
  // U2 sits under a parent so that the test can tell removing the duplicate's object from removing
  // the tree around it.
  engine.WriteScene("Three", R"({ "objects": [
    { "name": "U1", "components": [ {"type": "Unrecorded"} ] },
    { "name": "Holder", "children": [ { "name": "U2", "components": [ {"type": "Unrecorded"} ] } ] },
    { "name": "U3", "components": [ {"type": "Unrecorded"} ] }
  ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Three"));
  auto all = AllOf<Unrecorded>();
  ASSERT_EQ(all.size(), 3u);
  ASSERT_EQ(Unrecorded::UnSafeInstance(), nullptr);

  EXPECT_EQ(Unrecorded::GetInstance(), all[0]);
  EXPECT_EQ(all[0]->inis, 1);
  EXPECT_FALSE(all[0]->WillBeDestroyed());
  EXPECT_TRUE(all[1]->WillBeDestroyed());
  EXPECT_TRUE(all[2]->WillBeDestroyed());
  // Handles are taken before the step, since all[1] and all[2] point to destroyed components after
  // it.
  SceneObject second = all[1]->Object(), third = all[2]->Object();
  engine->Step();

  EXPECT_FALSE(second.Exists());
  EXPECT_FALSE(third.Exists());
  EXPECT_TRUE(SceneObject::Find("Holder"));  // only the duplicate's own object goes
  EXPECT_EQ(AllOf<Unrecorded>(), std::vector<Unrecorded*>{all[0]});
  EXPECT_EQ(Unrecorded::GetInstance(), all[0]);
  EXPECT_EQ(all[0]->inis, 1);
}

TEST_F(SingletonTest, AnInactiveCopyIsNoCandidateAndRemovesItselfWhenItWakes) {
  platform::TypeRegistry::Global().Register<Dormant>();
  engine.WriteScene("Dormant", R"({ "objects": [
    { "name": "Asleep", "active": false, "components": [ {"type": "Dormant"} ] }
  ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Dormant"));
  auto asleep = AllOf<Dormant>();
  ASSERT_EQ(asleep.size(), 1u);

  // The only copy present is inactive, so the call passes it over and makes a new object, leaving
  // the sleeping one without setup and unmarked.
  Dormant* made = Dormant::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, asleep[0]);
  EXPECT_EQ(made->Object().Name(), "Dormant");
  EXPECT_EQ(made->inis, 1);
  EXPECT_EQ(asleep[0]->inis, 0);
  EXPECT_FALSE(asleep[0]->WillBeDestroyed());

  SceneObject sleeper = asleep[0]->Object();
  // Waking runs the inherited handler, which finds another instance recorded and marks this copy
  // for removal.
  sleeper.SetActive(true);
  EXPECT_TRUE(asleep[0]->WillBeDestroyed());
  engine->Step();
  EXPECT_FALSE(sleeper.Exists());
  EXPECT_EQ(Dormant::Instance(), made);
}

TEST_F(SingletonTest, TemplateWithoutTheComponentLeavesNoInstanceAndTheNextCallTriesAgain) {
  AddTemplate("Singleton/Hollow", R"({ "name": "Decoy", "components": [ {"type": "Probe", "label": "decoy"} ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));
  // Only lines logged after this mark are compared. Two failed calls must give two lines, which
  // shows that the failure is not remembered.
  std::size_t mark = platform::Log::Mark();

  EXPECT_EQ(Hollow::Instance(), nullptr);
  EXPECT_EQ(Hollow::Instance(), nullptr);
  EXPECT_EQ(Hollow::UnSafeInstance(), nullptr);
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Singleton: template 'Singleton/Hollow' carries no Hollow");
  engine->Step();
  EXPECT_TRUE(AllOf<Probe>().empty());  // the useless copies do not pile up
  EXPECT_FALSE(JournalHas("decoy:Start"));

  // With a usable template at the same path, the next call succeeds without any reset.
  AddTemplate("Singleton/Hollow", R"({ "name": "Hollow", "components": [ {"type": "Hollow"} ] })");
  Hollow* made = Hollow::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Hollow::Instance(), made);
}

TEST_F(SingletonTest, ErrorWhileMakingTheInstanceReachesTheCallerWithTheLockReleased) {
  ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));

  Broken::failToConstruct = true;
  EXPECT_THROW(Broken::Instance(), std::runtime_error);
  // Cleared before the next call, because the static flag would make that construction throw as
  // well.
  Broken::failToConstruct = false;
  EXPECT_TRUE(Broken::LockIsFree());
  EXPECT_EQ(Broken::UnSafeInstance(), nullptr);

  Broken* made = Broken::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->lockFreeDuringIni);  // the next call did take the lock
  EXPECT_TRUE(Broken::LockIsFree());
}

// A failed Ini leaves no instance, reaches the caller, and the next call tries again:
// on a fresh object when the failed one was made for the call, else on the same one.
template <class S>
class SingletonIniFailureTest : public SingletonTest {
 protected:
  // False only for FaultyFound, whose object is already in the scene. It selects both the scene
  // that Open loads and the outcome expected after the failure.
  static constexpr bool kMadeForTheCall = !std::is_same_v<S, FaultyFound>;

  // Prepares the route by which S comes into being. FaultyMade matches neither template branch and
  // so gets a bare object. A failed ASSERT_TRUE leaves only this function, not the test that
  // called it.
  void Open() {
    auto& types = platform::TypeRegistry::Global();
    types.Register<S>();
    const std::string name = platform::SimpleTypeName(typeid(S));
    if constexpr (std::is_same_v<S, FaultyTemplated>)
      AddTemplate("Singleton/" + name, R"({ "name": "T", "components": [ {"type": "FaultyTemplated"} ] })");
    if constexpr (std::is_same_v<S, FaultyAsleep>)
      AddTemplate("Singleton/" + name,
                  R"({ "name": "T", "active": false, "components": [ {"type": "FaultyAsleep"} ] })");
    if constexpr (kMadeForTheCall) {
      ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));
    } else {
      engine.WriteScene("Placed",
                        R"({ "objects": [ { "name": "Placed", "components": [ {"type": ")" + name + R"("} ] } ]})");
      ASSERT_TRUE(engine->Scenes().LoadNow("Placed"));
    }
  }
};

using FaultyKinds = ::testing::Types<FaultyMade, FaultyTemplated, FaultyAsleep, FaultyFound>;
TYPED_TEST_SUITE(SingletonIniFailureTest, FaultyKinds);

TYPED_TEST(SingletonIniFailureTest, AFailedIniReachesTheCallerPublishesNothingAndTheNextCallTriesAgain) {
  using S = TypeParam;
  // One failure is enough: the first Instance() uses it up and the second finds 0.
  S::failures = 1;
  this->Open();
  // Empty for the kinds made by the call, and one copy for FaultyFound. After the failure the same
  // list must come back in both cases.
  std::vector<S*> before = AllOf<S>();

  try {
    S::Instance();
    // Reached only if Instance() did not throw. The try block is there so that the message can be
    // checked as well as the type.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cannot set up");
  }
  EXPECT_EQ(S::UnSafeInstance(), nullptr);
  EXPECT_TRUE(S::LockIsFree());
  this->engine->Step();
  // A copy made for the failed call does not stay behind; one found is left alone.
  EXPECT_EQ(AllOf<S>(), before);

  S* s = S::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->inis, 1);
  EXPECT_EQ(S::UnSafeInstance(), s);
  EXPECT_EQ(S::Instance(), s);
  EXPECT_EQ(AllOf<S>().size(), 1u);
  if (!this->kMadeForTheCall) {
    EXPECT_EQ(std::vector<S*>{s}, before);
  }
}

TEST_F(SingletonTest, AnObjectWhoseIniFailedOnWakingIsNoInstanceAndTheNextCallSetsItUp) {
  platform::TypeRegistry::Global().Register<FaultyWoken>();
  engine.WriteScene("Placed", R"({ "objects": [ { "name": "Placed", "components": [ {"type": "FaultyWoken"} ] } ]})");
  FaultyWoken::failures = 1;
  std::size_t mark = platform::Log::Mark();
  // Loading still succeeds although Ini throws: an error raised while waking goes to the log and
  // does not reach the caller, unlike one raised inside Instance().
  ASSERT_TRUE(engine->Scenes().LoadNow("Placed"));
  EXPECT_EQ(platform::Log::LinesSince(mark),
            std::vector<std::string>{"Error in FaultyWoken.Awake on 'Placed': cannot set up"});
  EXPECT_EQ(FaultyWoken::UnSafeInstance(), nullptr);

  auto placed = AllOf<FaultyWoken>();
  ASSERT_EQ(placed.size(), 1u);
  // The object stayed in the scene after its failed setup, so the call finds it and runs Ini
  // again, now with failures at 0.
  EXPECT_EQ(FaultyWoken::Instance(), placed[0]);
  EXPECT_EQ(placed[0]->inis, 1);
}

// Covers both ways into Ini: first from the wake handler during loading, then from Instance() once
// the scene's copy has been destroyed.
TEST_F(SingletonTest, IniMayAskForTheInstanceWhetherWokenOrMade) {
  engine.WriteScene("Reentrant", R"({ "objects": [ { "name": "R", "components": [ {"type": "Reentrant"} ] } ]})");
  ASSERT_TRUE(engine->Scenes().LoadNow("Reentrant"));
  Reentrant* woken = Reentrant::UnSafeInstance();
  ASSERT_NE(woken, nullptr);
  EXPECT_EQ(woken->seenByInstance, woken);
  EXPECT_EQ(woken->seenByUnSafe, woken);

  SceneObject::Destroy(woken->Object());
  engine->Step();
  Reentrant* made = Reentrant::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Object().Name(), "Reentrant");
  EXPECT_EQ(made->seenByInstance, made);
  EXPECT_EQ(made->seenByUnSafe, made);
  EXPECT_EQ(AllOf<Reentrant>().size(), 1u);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplacedOnTheNextCall) {
  ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));
  Lonely* first = Lonely::Instance();
  // Ids are compared rather than pointers, because a new object may be given the address of the
  // destroyed one.
  std::uint64_t firstId = first->Object().Id();
  SceneObject::Destroy(first->Object());
  engine->Step();
  EXPECT_EQ(Lonely::UnSafeInstance(), nullptr);

  Lonely* second = Lonely::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->Object().Id(), firstId);
  EXPECT_EQ(second->inis, 1);
}

TEST_F(SingletonTest, WithoutKeepAcrossScenesTheInstanceGoesWithItsScene) {
  ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));
  SceneObject first = SceneBound::Instance()->Object();
  ChangeScene("Second");
  EXPECT_FALSE(first.Exists());
  EXPECT_EQ(SceneBound::UnSafeInstance(), nullptr);
  ASSERT_NE(SceneBound::Instance(), nullptr);
  EXPECT_NE(SceneBound::Instance()->Object(), first);
}

// Does without the fixture so that it can end one engine and start another within a single test.
// The inner scope destroys the first engine, and the class-wide instance must not outlast it.
TEST(SingletonEngineTest, AnEnginesInstanceIsGoneWithTheEngine) {
  {
    testing_support::TestEngine engine;
    ASSERT_NE(Lonely::Instance(), nullptr);
  }
  testing_support::TestEngine engine;
  EXPECT_EQ(Lonely::UnSafeInstance(), nullptr);
  Lonely* made = Lonely::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->inis, 1);
}

TEST_F(SingletonTest, ConcurrentFirstCallsMakeOneInstanceAndSeeItSetUp) {
  ASSERT_TRUE(engine->Scenes().LoadNow("Empty"));
  // The count is static, so it has to be reset for the test to hold when repeated in one process.
  Raced::made = 0;
  constexpr int kThreads = 8;
  // Holds every thread until all 8 have arrived, so that their first calls overlap as closely as
  // possible.
  std::latch start(kThreads);
  std::vector<Raced*> got(kThreads, nullptr);
  // Uses char because vector<bool> packs its elements into shared words, which threads could not
  // write at the same time without a data race. Here each thread writes only its own element.
  std::vector<char> sawReady(kThreads, 0);
  std::vector<std::thread> threads;
  // The main thread only waits here, so the scene is left to the racing callers.
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      got[i] = Raced::GetInstance();
      // Read right after the call on the same thread, so a caller given the object during the 5 ms
      // of Ini would record 0.
      sawReady[i] = got[i] && got[i]->ready;
    });
  for (auto& t : threads) t.join();

  EXPECT_EQ(Raced::made.load(), 1);
  ASSERT_NE(got[0], nullptr);
  for (int i = 0; i < kThreads; ++i) {
    EXPECT_EQ(got[i], got[0]) << i;
    EXPECT_TRUE(sawReady[i]) << i;
  }
  EXPECT_EQ(AllOf<Raced>().size(), 1u);
}

}  // namespace

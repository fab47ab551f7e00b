#pragma once
#include <atomic>
#include <concepts>
#include <exception>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/ResourceStore.h"
#include "platform/scene/SceneObject.h"

namespace Oskavel::Common {

// Base of a scene component of which one copy should exist: `class Sound : public
// Singleton<Sound>`. Sound::Instance() returns the one copy as a plain pointer (valid
// while the component lives, like GetComponent's), finding it among the active objects
// or making it (from the template "Singleton/Sound" of the resource store, else on a
// new object named "Sound"), or null when the template carries no Sound. A destroyed
// instance is replaced on the next call. Copies that wake while an instance lives
// deactivate and destroy themselves.
//
// A derived class that overrides Awake must call Singleton::Awake() first and stop when
// WillBeDestroyed() is then true. One-time set-up goes into Ini, which runs once per
// object, woken, found or made. An Ini that throws leaves no instance: Instance()
// passes the error on (an object it made for the call goes again), and the next call
// tries again; an object whose Ini failed on waking is set up by the next call.
//
// Call from the main thread, or from other threads while the main thread leaves the
// scene alone: instanceLock makes racing first calls make one instance, and no caller
// but the one making it sees the instance before its Ini has returned.
template <class S>
class Singleton : public platform::Component {
 public:
  // Same as GetInstance().
  static S* Instance() requires std::derived_from<S, Singleton<S>> { return GetInstance(); }

  static S* GetInstance() requires std::derived_from<S, Singleton<S>> {
    if (S* s = Published()) return s;
    S* found = nullptr;
    Serialised([&found] { found = FindOrMake(); });
    return found;
  }

  // The current instance as it is: no lookup, nothing made.
  static S* UnSafeInstance() requires std::derived_from<S, Singleton<S>> {
    return holdsLock ? instance.Get() : Published();
  }

  ~Singleton() override {
    // The lock-free view must never point at freed memory.
    Singleton* self = this;
    published.compare_exchange_strong(self, nullptr);
  }

 protected:
  Singleton() requires std::derived_from<S, Singleton<S>>
  = default;

  void Awake() override {
    Serialised([this] {
      if (willDestroy) return;
      S* current = instance.Get();
      if (current && current != Self()) {
        Discard(*this, *current);
        return;
      }
      if (!current) instance = Self();
      Settle(*this);
    });
  }

  // One-time set-up of the instance.
  virtual void Ini() {}

  bool WillBeDestroyed() const { return willDestroy; }

  // Set to false (before the first copy wakes) to let the instance go with its scene.
  static inline bool keepAcrossScenes = true;
  // Held while the instance is looked up, made or recorded. Never call Instance() while
  // holding it yourself.
  static inline std::mutex instanceLock;

 private:
  S* Self() { return static_cast<S*>(this); }

  static S* Published() {
    Singleton* s = published.load(std::memory_order_acquire);
    return s && s->Alive() ? static_cast<S*>(s) : nullptr;
  }

  // Runs body holding instanceLock. std::mutex is not re-entrant, and a body makes
  // objects that wake and run Ini, either of which may ask for the instance again on
  // this thread: those nested calls run directly. The instance is shown to other
  // threads only when the outermost body has finished.
  template <class Body>
  static void Serialised(const Body& body) {
    if (holdsLock) {
      body();
      return;
    }
    std::lock_guard guard(instanceLock);
    holdsLock = true;
    try {
      body();
    } catch (...) {
      Publish();
      throw;
    }
    Publish();
  }

  static void Publish() {
    published.store(instance.Get(), std::memory_order_release);
    holdsLock = false;
  }

  // Under the lock.
  static S* FindOrMake() {
    if (S* s = instance.Get()) return s;  // someone got here first
    platform::Engine& engine = platform::Engine::Current();

    S* first = nullptr;
    for (S* candidate : platform::SceneObject::FindObjectsOfType<S>()) {
      Singleton& c = *candidate;
      if (c.willDestroy || !c.Alive()) continue;
      if (!first) first = candidate;
      else Discard(c, *first);
    }
    if (first) {
      instance = first;
      Settle(*first);
      return first;
    }

    const std::string name = platform::SimpleTypeName(typeid(S));
    const std::string path = "Singleton/" + name;
    platform::SceneObject made;
    IniFailure() = nullptr;
    try {
      if (platform::Prefab pattern = engine.Resources().Load(path)) {
        made = platform::SceneObject::Instantiate(pattern);
        // The engine reports an error of a wake and goes on; this call must fail.
        if (IniFailure()) std::rethrow_exception(std::exchange(IniFailure(), nullptr));
        // An S that woke has recorded itself; one that did not (inactive) is found here.
        if (!instance && made)
          if (S* s = made.GetComponentInChildren<S>(true)) instance = s;
        if (!instance) {
          platform::Log::Write("Singleton: template '" + path + "' carries no " + name);
          Unmake(made);
          return nullptr;
        }
      } else {
        made = platform::SceneObject::Create(name);
        S* added = made.AddComponent<S>();
        if (IniFailure()) std::rethrow_exception(std::exchange(IniFailure(), nullptr));
        if (!instance) instance = added;
      }
      S* s = instance.Get();
      Settle(*s);
      return s;
    } catch (...) {
      instance = nullptr;
      Unmake(made);
      throw;
    }
  }

  // An object made for nothing must not start either.
  static void Unmake(platform::SceneObject made) {
    if (!made) return;
    made.SetActive(false);
    platform::SceneObject::Destroy(made);
  }

  // Ini once, then keep. initialised is set first so that an Ini that asks for the
  // instance does not run again. An Ini that fails was not run: the object is not the
  // instance, and the error is also kept for a FindOrMake that made the object.
  static void Settle(Singleton& s) {
    if (!s.initialised) {
      s.initialised = true;
      try {
        s.Ini();
      } catch (...) {
        s.initialised = false;
        if (instance == static_cast<S*>(&s)) instance = nullptr;
        IniFailure() = std::current_exception();
        throw;
      }
    }
    if (keepAcrossScenes) platform::SceneObject::DontDestroyOnLoad(s.Object());
  }

  // A duplicate goes at once (deactivated) and is destroyed at the end of the frame, so
  // none of its object's components start. If its object holds the instance, only the
  // duplicate component goes.
  static void Discard(Singleton& duplicate, Singleton& keeper) {
    duplicate.willDestroy = true;
    platform::SceneObject object = duplicate.Object();
    for (platform::SceneObject o = keeper.Object(); o; o = o.Parent())
      if (o == object) {
        duplicate.SetEnabled(false);
        platform::SceneObject::Destroy(duplicate);
        return;
      }
    object.SetActive(false);
    platform::SceneObject::Destroy(object);
  }

  // Read and written under instanceLock only.
  static inline platform::Ref<S> instance;
  // The instance as other threads may see it; cleared when that component is freed.
  static inline std::atomic<Singleton*> published{nullptr};
  static inline thread_local bool holdsLock = false;
  // The error of the last failed Ini on this thread (a function's local: GCC 12 cannot
  // have two thread_local members of a class template that need construction).
  static std::exception_ptr& IniFailure() {
    thread_local std::exception_ptr failure;
    return failure;
  }

  bool initialised = false;
  bool willDestroy = false;
};

}  // namespace Oskavel::Common

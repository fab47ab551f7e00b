#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/Arg.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/detail/ComponentState.h"
#include "platform/time/Sequence.h"

namespace platform {

class Transform;
class TypeInfo;
namespace detail {
struct Access;
}

// Identifies one running sequence of a component.
struct SequenceHandle {
  unsigned long long id = 0;
  explicit operator bool() const { return id != 0; }
};

// Base of everything attached to a scene object. Lifecycle, in order: Awake (when the
// object is created or first becomes active), OnEnable, Start (once, before the first
// Update), Update (every frame while enabled and active), OnDisable, OnDestroy.
//
// Every component class declares its fields and operations once, in a static
// `Reflect(TypeBuilder<T>&)`, and is registered by name in the TypeRegistry.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  SceneObject Object() const;
  Transform& GetTransform() const;
  const TypeInfo& Type() const;
  // False once the component (or its object) has been destroyed.
  bool Alive() const { return !destroyed_ && !node_.expired(); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const {
    return Object().GetComponent<T>();
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return Object().GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    return Object().GetComponentInParent<T>();
  }

  // Calls one of this component's reflected operations by name. An unknown name is
  // ignored (returns false). An operation returning a Sequence starts it.
  bool CallOperation(const std::string& op, const Arg& arg = {});

  // Delayed and repeated calls by operation name, in game time.
  void Invoke(const std::string& op, float delay);
  void InvokeRepeating(const std::string& op, float delay, float interval);
  void CancelInvoke();
  void CancelInvoke(const std::string& op);
  bool IsInvoking(const std::string& op) const;

  SequenceHandle StartCoroutine(Sequence sequence);
  SequenceHandle StartCoroutine(const std::string& op);
  void StopCoroutine(SequenceHandle handle);
  void StopAllCoroutines();

  // Adds a line for each call by name this component will make that no component of
  // its object can answer (an animation event naming a missing operation, say). The
  // scene loader writes them to the log when it builds the component.
  virtual void CollectUnansweredCalls(std::vector<std::string>& out) const { (void)out; }

 private:
  friend struct detail::Access;

  std::weak_ptr<detail::ObjectNode> node_;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool destroyed_ = false;
  detail::ComponentState state_;
};

}  // namespace platform

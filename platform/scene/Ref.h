#pragma once
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/MissingObjectError.h"

namespace platform {

// A reference to a component that reads as empty once the component or its object is
// destroyed. Components hold other components through these, never through raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* component) {
    if (component) ptr_ = std::static_pointer_cast<Component>(component->shared_from_this());
  }

  T* Get() const {
    auto p = ptr_.lock();
    if (!p || !p->Alive()) return nullptr;
    return dynamic_cast<T*>(p.get());
  }
  T* operator->() const {
    T* t = Get();
    if (!t) throw MissingObjectError("the referenced component no longer exists");
    return t;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() { ptr_.reset(); }

 private:
  std::weak_ptr<Component> ptr_;
};

}  // namespace platform

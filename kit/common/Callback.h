#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Oskavel::Common {

// A callable that can be compared, so that an event can remove exactly the
// subscription a caller made. Two callbacks are equal when they call the same
// operation on the same target:
//   - Bind<&Listener::OnMessage>(listener): same object and same member function;
//   - a free function pointer: the same function;
//   - Function(lambda): the same creation; copies of it compare equal, a second
//     Function(...) over an identical lambda does not. Keep the value to unsubscribe.
// An empty callback (default or nullptr) is "no callback"; calling it does nothing.
template <class... Args>
class Callback {
  template <class M>
  struct MemberClass;
  template <class R, class C, class... P>
  struct MemberClass<R (C::*)(P...)> {
    using type = C;
  };
  template <class R, class C, class... P>
  struct MemberClass<R (C::*)(P...) const> {
    using type = const C;
  };
  template <class R, class C, class... P>
  struct MemberClass<R (C::*)(P...) noexcept> {
    using type = C;
  };
  template <class R, class C, class... P>
  struct MemberClass<R (C::*)(P...) const noexcept> {
    using type = const C;
  };

 public:
  using FreeFunction = void (*)(Args...);

  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(FreeFunction function) : invoker_(function ? &CallFree : nullptr), function_(function) {}

  // Calls Method on target. The target must outlive every subscription of the callback.
  template <auto Method, class T>
  static Callback Bind(T* target) {
    Callback c;
    if (!target) return c;
    // Seen through the class that declares Method, so that a base and a derived
    // pointer to one object give equal callbacks.
    typename MemberClass<decltype(Method)>::type* self = target;
    c.target_ = const_cast<void*>(static_cast<const void*>(self));
    c.invoker_ = &CallMember<Method>;
    return c;
  }

  // Same as above, and the callback keeps the target alive.
  template <auto Method, class T>
  static Callback Bind(std::shared_ptr<T> target) {
    Callback c = Bind<Method>(target.get());
    if (c) c.keep_ = std::move(target);
    return c;
  }

  // Wraps any function object; see the class comment for its equality.
  template <class F>
  static Callback Function(F function) {
    auto holder = std::make_shared<F>(std::move(function));
    Callback c;
    c.target_ = holder.get();
    c.invoker_ = &CallHeld<F>;
    c.keep_ = std::move(holder);
    return c;
  }

  explicit operator bool() const { return invoker_ != nullptr; }

  void operator()(Args... args) const {
    if (invoker_) invoker_(*this, std::forward<Args>(args)...);
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.target_ == b.target_ && a.invoker_ == b.invoker_ && a.function_ == b.function_;
  }

 private:
  using Invoker = void (*)(const Callback&, Args...);

  static void CallFree(const Callback& c, Args... args) { c.function_(std::forward<Args>(args)...); }

  template <auto Method>
  static void CallMember(const Callback& c, Args... args) {
    using Class = typename MemberClass<decltype(Method)>::type;
    std::invoke(Method, static_cast<Class*>(c.target_), std::forward<Args>(args)...);
  }

  template <class F>
  static void CallHeld(const Callback& c, Args... args) {
    std::invoke(*static_cast<F*>(c.target_), std::forward<Args>(args)...);
  }

  void* target_ = nullptr;
  Invoker invoker_ = nullptr;  // one per member function or function-object type
  FreeFunction function_ = nullptr;
  std::shared_ptr<const void> keep_;
};

}  // namespace Oskavel::Common

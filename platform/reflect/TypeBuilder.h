/*
 * Builds the reflection data of a component type T from member pointers. Each declaration becomes
 * a FieldInfo or OperationInfo whose std::function hides the concrete types: it casts the
 * Component to T, then uses FieldCodec for values or ConvertArg for call arguments. Entries are
 * added to the TypeInfo in declaration order, and each method returns the builder so that calls
 * can be chained. The stored functions cast without checking, so they must be given components
 * that really are of type T.
 */
#pragma once
#include <string>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/reflect/ArgConvert.h"
#include "platform/reflect/FieldCodec.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"
#include "platform/time/Sequence.h"

namespace platform {

class TypeRegistry;

// The one declaration of a component type's fields and operations:
//
//   static void Reflect(TypeBuilder<CutttingControl>& t) {
//     t.Field("lineCount", &CutttingControl::lineCount)
//      .Field("cutArrows", &CutttingControl::cutArrows)
//      .Op("activateNeedle", &CutttingControl::activateNeedle)
//      .Op("BeginDrag", &CutttingControl::BeginDrag);
//   }
template <class T>
class TypeBuilder {
 public:
  // Only references are kept, so both arguments must outlive the builder. The stored functions do
  // not capture the builder, which can therefore be temporary.
  TypeBuilder(TypeInfo& info, TypeRegistry& registry) : info_(info), registry_(registry) {}

  // Inherits the fields and operations of a base component type.
  template <class B>
  TypeBuilder& Base();

  template <class F, class C>
  TypeBuilder& Field(const char* name, F C::*member) {
    // The member may belong to a base class C of T, which is why C is deduced separately.
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = name;
    f.typeName = FieldCodec<F>::kName;
    f.write = [member](const Component& c) { return FieldCodec<F>::Write(static_cast<const T&>(c).*member); };
    f.read = [member](Component& c, const Json& j, ReadContext& ctx) {
      FieldCodec<F>::Read(static_cast<T&>(c).*member, j, ctx);
    };
    info_.AddField(std::move(f));
    return *this;
  }

  // A value reached through a getter and setter; not written into clones.
  template <class F>
  TypeBuilder& Property(const char* name, F (T::*getter)() const, void (T::*setter)(F)) {
    return AddProperty<std::decay_t<F>>(name, getter, setter);
  }
  // Needed for a getter returning std::string with a setter taking const std::string&: the
  // overload above would deduce two different types for F and not match.
  template <class F>
  TypeBuilder& Property(const char* name, F (T::*getter)() const, void (T::*setter)(const F&)) {
    return AddProperty<std::decay_t<F>>(name, getter, setter);
  }
  template <class F>
  TypeBuilder& ReadOnly(const char* name, F (T::*getter)() const) {
    using V = std::decay_t<F>;
    FieldInfo f;
    f.name = name;
    f.typeName = FieldCodec<V>::kName;
    f.serialized = false;
    f.readOnly = true;
    f.write = [getter](const Component& c) { return FieldCodec<V>::Write((static_cast<const T&>(c).*getter)()); };
    // The name is copied into a std::string so that the function does not depend on the caller's
    // pointer staying valid.
    f.read = [name = std::string(name)](Component&, const Json&, ReadContext&) {
      throw FieldError("'" + name + "' cannot be set");
    };
    info_.AddField(std::move(f));
    return *this;
  }

  template <class R, class C, class... P>
  TypeBuilder& Op(const char* name, R (C::*method)(P...)) {
    static_assert(std::is_base_of_v<C, T>);
    // Wrapping the method gives it the same shape as the free-function overload, with the
    // component first and then the arguments, so AddOp handles both.
    return AddOp<R, P...>(name, [method](T& self, auto&&... a) { return (self.*method)(a...); });
  }

  // A class-wide function, callable by name on any component of the type.
  template <class R, class... P>
  TypeBuilder& Op(const char* name, R (*fn)(P...)) {
    return AddOp<R, P...>(name, [fn](T&, auto&&... a) { return fn(a...); });
  }

 private:
  template <class V, class G, class S>
  TypeBuilder& AddProperty(const char* name, G getter, S setter) {
    FieldInfo f;
    f.name = name;
    f.typeName = FieldCodec<V>::kName;
    f.serialized = false;
    f.write = [getter](const Component& c) { return FieldCodec<V>::Write((static_cast<const T&>(c).*getter)()); };
    f.read = [getter, setter](Component& c, const Json& j, ReadContext& ctx) {
      // Reading starts from the current value because codecs may fill only part of it: {"x": 5} on
      // a Vec2 property keeps y. If Read throws, the setter is not called.
      V v = (static_cast<const T&>(c).*getter)();
      FieldCodec<V>::Read(v, j, ctx);
      (static_cast<T&>(c).*setter)(v);
    };
    info_.AddField(std::move(f));
    return *this;
  }

  template <class R, class... P, class Invoke>
  TypeBuilder& AddOp(const char* name, Invoke invoke) {
    static_assert(sizeof...(P) <= 1, "operations called by name take at most one argument");
    OperationInfo op;
    op.name = name;
    // With one parameter the fold is just that parameter's name; with none, op.parameter stays
    // empty, which TakesArgument reads as "the argument is not passed".
    if constexpr (sizeof...(P) == 1) op.parameter = (ParamName<P>(), ...);
    op.call = [invoke, opName = std::string(name)](Component& c, const Arg& arg) {
      T& self = static_cast<T&>(c);
      if constexpr (sizeof...(P) == 0) {
        (void)arg;
        Call<R>(self, [&] { return invoke(self); });
      } else {
        // The fold yields the single converted argument as an optional. The string "5" for an int
        // parameter gives an empty one, so the call is logged and skipped, while a missing
        // argument gives 0 and the call goes ahead.
        auto value = (ConvertArg<P>(arg), ...);
        if (!value) {
          Log::Write("Cannot call " + c.Type().Name() + "." + opName + " with " + ArgToString(arg));
          return;
        }
        Call<R>(self, [&] { return invoke(self, *value); });
      }
    };
    info_.AddOperation(std::move(op));
    return *this;
  }

  // A returned Sequence is started on the component; other results are dropped.
  template <class R, class F>
  static void Call(T& self, F&& f) {
    if constexpr (std::is_void_v<R>) {
      f();
    } else if constexpr (std::is_same_v<std::decay_t<R>, Sequence>) {
      self.StartCoroutine(f());
    } else {
      (void)f();
    }
  }

  TypeInfo& info_;
  TypeRegistry& registry_;
};

}  // namespace platform

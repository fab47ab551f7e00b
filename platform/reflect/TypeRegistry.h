/*
 * Creates and owns one description per component type, on request or on first use. Register enters
 * the new entry in both maps and then runs the type's Reflect, which may call Base on the builder;
 * Base comes back through Of and so registers the base type on demand. Entries sit behind
 * unique_ptr, so references to them survive later registrations.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {

std::string SimpleTypeName(const std::type_info& type);

// Component types by name, for scene files, bindings, automation and tools.
class TypeRegistry {
 public:
  static TypeRegistry& Global();

  // Registers T (idempotent) under its simple class name, running T::Reflect if it has one.
  template <class T>
  const TypeInfo& Register() {
    return Register<T>(SimpleTypeName(typeid(T)));
  }
  template <class T>
  const TypeInfo& Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto key = std::type_index(typeid(T));
    if (auto it = byType_.find(key); it != byType_.end()) return *it->second;
    auto info = std::make_unique<TypeInfo>(name, key);
    TypeInfo& ref = *info;
    // Entered before Reflect runs, so a nested Of<T> finds this entry instead of registering T
    // again.
    byType_[key] = info.get();
    byName_.emplace(name, info.get());  // first registered keeps a shared name
    owned_.push_back(std::move(info));
    // Abstract types and types without a default constructor get no creator, so Creatable() is
    // false for them.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      ref.SetCreate([] { return std::static_pointer_cast<Component>(std::make_shared<T>()); });
    TypeBuilder<T> builder(ref, *this);
    if constexpr (requires(TypeBuilder<T> & b) { T::Reflect(b); }) T::Reflect(builder);
    return ref;
  }
  // The info of T, registering it on first use.
  template <class T>
  const TypeInfo& Of() {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it != byType_.end() ? *it->second : Register<T>();
  }
  const TypeInfo* Find(const std::string& name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::vector<const TypeInfo*> All() const;

 private:
  std::map<std::type_index, TypeInfo*> byType_;
  std::map<std::string, TypeInfo*> byName_;
  std::vector<std::unique_ptr<TypeInfo>> owned_;
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
  static_assert(std::is_base_of_v<B, T>);
  const TypeInfo& base = registry_.template Of<B>();
  info_.AddBaseName(base.Name());
  // The base's list already holds the names its own Base calls added, so IsA needs only one flat
  // scan.
  for (const auto& n : base.BaseNames()) info_.AddBaseName(n);
  // AddField replaces by name, so Base must run before the fields that redeclare inherited ones.
  for (const auto& f : base.Fields()) info_.AddField(f);
  for (const auto& o : base.Operations()) info_.AddOperation(o);
  return *this;
}

template <class T>
struct TypeInfoOf {
  static const TypeInfo& Get() { return TypeRegistry::Global().Of<T>(); }
};

}  // namespace platform

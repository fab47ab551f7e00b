#pragma once
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/registry/ClassInfo.h"
#include "platform/registry/ClassModule.h"
#include "platform/registry/Ctor.h"

namespace platform {

// The classes of the program, module by module in registration order and, within a
// module, in declaration order. Modules are filled by explicit registration functions
// called in a fixed order at start-up, never by static initialisation.
//
//   auto& m = registry.AddModule("Oskavel.Ads");
//   registry.Interface<IAdNetwork>(m, "Oskavel.Ads.Api.IAdNetwork");
//   registry.Class<NullAdNetwork, IAdNetwork>(m, "Oskavel.Ads.Api.NullAdNetwork", Ctor<>{});
class ClassRegistry {
 public:
  static ClassRegistry& Global();

  ClassModule& AddModule(const std::string& name);
  const std::vector<std::unique_ptr<ClassModule>>& Modules() const { return modules_; }
  const ClassInfo* Find(std::type_index type) const;
  const ClassInfo* FindByFullName(const std::string& fullName) const;
  void Clear() { modules_.clear(); }

  // An interface (always abstract) deriving from Bases.
  template <class I, class... Bases>
  ClassInfo& Interface(ClassModule& module, const std::string& fullName) {
    return Declare<I, Bases...>(module, fullName, true);
  }

  // A class deriving from Bases, buildable through the listed constructors. A class
  // that C++ sees as abstract is registered as abstract whatever is listed.
  template <class C, class... Bases, class... Ctors>
  ClassInfo& Class(ClassModule& module, const std::string& fullName, Ctors... ctors) {
    ClassInfo& info = Declare<C, Bases...>(module, fullName, std::is_abstract_v<C>);
    if constexpr (!std::is_abstract_v<C>) (AddCtor<C>(info, ctors), ...);
    return info;
  }

  // A class the kit treats as abstract even though C++ could build it.
  template <class C, class... Bases>
  ClassInfo& AbstractClass(ClassModule& module, const std::string& fullName) {
    return Declare<C, Bases...>(module, fullName, true);
  }

 private:
  template <class C, class... Bases>
  ClassInfo& Declare(ClassModule& module, const std::string& fullName, bool isAbstract) {
    static_assert((std::is_base_of_v<Bases, C> && ...), "every listed base must be a base of the class");
    auto info = std::make_unique<ClassInfo>(fullName, std::type_index(typeid(C)), isAbstract);
    info->AddCaster(std::type_index(typeid(C)), [](const std::shared_ptr<void>& p) { return p; });
    (AddBase<C, Bases>(*info), ...);
    return module.Add(std::move(info));
  }

  template <class C, class B>
  void AddBase(ClassInfo& info) {
    auto toBase = [](const std::shared_ptr<void>& p) -> std::shared_ptr<void> {
      return std::static_pointer_cast<B>(std::static_pointer_cast<C>(p));
    };
    info.AddCaster(std::type_index(typeid(B)), toBase);
    // Whatever the base implements, the class implements too.
    if (const ClassInfo* base = Find(std::type_index(typeid(B)))) {
      for (const auto& [type, caster] : base->Casters()) {
        if (info.Implements(type)) continue;
        auto further = caster;
        info.AddCaster(type, [toBase, further](const std::shared_ptr<void>& p) { return further(toBase(p)); });
      }
    }
  }

  template <class A>
  static bool Matches(const std::any& a) {
    if (!a.has_value()) return std::is_pointer_v<A> || std::is_same_v<A, std::nullptr_t> || IsSharedPtr<A>::value;
    return a.type() == typeid(A);
  }

  template <class A>
  static A Take(const std::any& a) {
    if (!a.has_value()) return A{};
    return std::any_cast<A>(a);
  }

  template <class T>
  struct IsSharedPtr : std::false_type {};
  template <class T>
  struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

  template <class C, class... Args>
  static void AddCtor(ClassInfo& info, Ctor<Args...>) {
    info.AddConstructor([](const std::vector<std::any>& args, std::shared_ptr<void>& out) {
      if (args.size() != sizeof...(Args)) return false;
      return Build<C, Args...>(args, out, std::index_sequence_for<Args...>{});
    });
  }

  template <class C, class... Args, std::size_t... I>
  static bool Build(const std::vector<std::any>& args, std::shared_ptr<void>& out, std::index_sequence<I...>) {
    if (!(Matches<std::decay_t<Args>>(args[I]) && ...)) return false;
    out = std::make_shared<C>(Take<std::decay_t<Args>>(args[I])...);
    return true;
  }

  std::vector<std::unique_ptr<ClassModule>> modules_;
};

}  // namespace platform

#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/registry/ClassInstance.h"
#include "platform/registry/ConstructionError.h"

namespace platform {

// What the registry knows of one class: its names, whether it is abstract, what it
// implements (directly, through bases and through other interfaces) and how to build it.
class ClassInfo {
 public:
  using Caster = std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)>;
  using Constructor = std::function<bool(const std::vector<std::any>&, std::shared_ptr<void>&)>;

  ClassInfo(std::string fullName, std::type_index type, bool isAbstract);

  const std::string& FullName() const { return fullName_; }
  const std::string& SimpleName() const { return simpleName_; }
  std::type_index Type() const { return type_; }
  bool IsAbstract() const { return abstract_; }

  // True for the class itself and for every registered or declared base.
  bool Implements(std::type_index type) const { return casters_.count(type) != 0; }
  template <class T>
  bool Implements() const {
    return Implements(std::type_index(typeid(T)));
  }
  std::vector<std::type_index> Implemented() const;

  // Builds the class with the constructor whose parameter list matches args exactly.
  // An empty list picks the parameterless constructor. Throws ConstructionError.
  ClassInstance Construct(const std::vector<std::any>& args = {}) const;

  // The object (made from this class) seen as `type`, or null.
  std::shared_ptr<void> CastTo(const std::shared_ptr<void>& object, std::type_index type) const;

  void AddCaster(std::type_index type, Caster caster) { casters_[type] = std::move(caster); }
  void AddConstructor(Constructor ctor) { ctors_.push_back(std::move(ctor)); }
  const std::map<std::type_index, Caster>& Casters() const { return casters_; }

 private:
  std::string fullName_;
  std::string simpleName_;
  std::type_index type_;
  bool abstract_;
  std::map<std::type_index, Caster> casters_;
  std::vector<Constructor> ctors_;
};

template <class T>
std::shared_ptr<T> ClassInstance::As() const {
  if (!object || !cls) return nullptr;
  return std::static_pointer_cast<T>(cls->CastTo(object, std::type_index(typeid(T))));
}

}  // namespace platform

#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/common/ArgumentNullError.h"
#include "kit/common/DuplicateKeyError.h"
#include "kit/common/api/IFactory.h"
#include "kit/common/InvalidCastError.h"
#include "kit/common/KeyNotFoundError.h"
#include "kit/common/NullReferenceError.h"
#include "kit/common/ObjectList.h"
#include "kit/common/TypeName.h"
#include "platform/registry/ClassRegistry.h"

namespace Oskavel::Common::Impl {

// Holds the candidate table of a factory and builds objects by key. Nothing is
// cached: every Get constructs a new object. No error is caught here.
template <class T>
class FactoryBase : public Api::IFactory<T> {
 public:
  const Api::TypeTable& Types() const override { return _types; }

  std::shared_ptr<T> Get(const std::optional<std::string>& description, const ObjectList& objects) const override {
    if (!description) throw ArgumentNullError("description");
    const platform::ClassInfo* type = GetTypeToCreate(*description);
    if (!type) throw NullReferenceError("type");
    platform::ClassInstance made = type->Construct(objects ? *objects : std::vector<std::any>{});
    if (!made) return nullptr;
    std::shared_ptr<T> service = made.template As<T>();
    if (!service) throw InvalidCastError(type->FullName() + " is not a " + TypeName::FullName<T>());
    return service;
  }

 protected:
  FactoryBase() = default;

  // Offers one module's classes, in declaration order, to the table.
  virtual void GetTypes(const std::vector<const platform::ClassInfo*>& classes) = 0;

  // Scans the registry, module by module. A C++ base constructor cannot reach a
  // derived class's GetTypes, so the class that defines GetTypes calls this from
  // its own constructor.
  void LoadTypes(const platform::ClassRegistry& registry) {
    _types.clear();
    for (const auto& module : registry.Modules()) GetTypes(module->Classes());
  }

  // Throws DuplicateKeyError when the key is taken.
  void AddType(const std::string& key, const platform::ClassInfo* type) {
    if (Contains(key)) throw DuplicateKeyError(key);
    _types.emplace_back(key, type);
  }

  const platform::ClassInfo* GetTypeToCreate(const std::string& id) const {
    std::string key = KeyOf(id);
    auto it = std::find_if(_types.begin(), _types.end(), [&](const auto& entry) { return entry.first == key; });
    if (it == _types.end()) throw KeyNotFoundError("id : " + key);
    return it->second;
  }

  bool Contains(const std::string& key) const {
    return std::any_of(_types.begin(), _types.end(), [&](const auto& entry) { return entry.first == key; });
  }

  // Keys are class names in lower case. Class names are identifiers, so ASCII
  // folding is enough and no locale can change a key.
  static std::string KeyOf(std::string_view name) {
    std::string key(name);
    for (char& c : key)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
  }

 private:
  Api::TypeTable _types;
};

}  // namespace Oskavel::Common::Impl

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/common/ArgumentNullError.h"
#include "kit/common/impl/FactoryBase.h"
#include "kit/common/ObjectList.h"
#include "platform/registry/ClassRegistry.h"

namespace Oskavel::Common::Impl {

// A factory whose candidates are every concrete class implementing T, with a
// "null" class that does nothing as the fallback.
template <class T>
class DefaultFactoryBase : public FactoryBase<T> {
 public:
  static constexpr const char* Default = "default";

  virtual std::string GetNullIdentifier() const = 0;
  virtual std::string GetDefaultIdentifier() const { return Default; }

  // "default" or "": the first candidate other than the null class, built with
  // parameters. The null identifier: the null class. Another registered name: that
  // class, built with parameters. Anything else, or a candidate that yields no
  // object: the null class, always built without arguments. With fewer than two
  // candidates the null class is all there is to choose from.
  virtual std::shared_ptr<T> GetService(const std::optional<std::string>& description,
                                        const ObjectList& parameters) const {
    const auto& types = this->Types();
    if (types.size() >= 2) {
      if (!description) throw ArgumentNullError("description");
      const std::string nullIdentifier = GetNullIdentifier();
      const ObjectList arguments = parameters ? parameters : ObjectList(std::vector<std::any>{});
      if (*description == GetDefaultIdentifier() || description->empty()) {
        for (const auto& [key, type] : types) {
          if (key == nullIdentifier) continue;
          if (auto service = this->Get(key, arguments)) return service;
          break;
        }
      } else if (const std::string key = FactoryBase<T>::KeyOf(*description);
                 key != nullIdentifier && this->Contains(key)) {
        if (auto service = this->Get(key, arguments)) return service;
      }
    }
    return this->Get(GetNullIdentifier(), std::vector<std::any>{});
  }

 protected:
  explicit DefaultFactoryBase(const platform::ClassRegistry& registry) { this->LoadTypes(registry); }

  // Concrete classes implementing T; interfaces and abstract bases are skipped.
  void GetTypes(const std::vector<const platform::ClassInfo*>& classes) override {
    for (const platform::ClassInfo* type : classes)
      if (type->Implements<T>() && !type->IsAbstract()) this->AddType(FactoryBase<T>::KeyOf(type->SimpleName()), type);
  }
};

}  // namespace Oskavel::Common::Impl

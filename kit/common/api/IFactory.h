#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/common/ObjectList.h"
#include "platform/registry/ClassInfo.h"

namespace Oskavel::Common::Api {

// Candidate classes by key (the lower-cased simple class name), in the order added.
using TypeTable = std::vector<std::pair<std::string, const platform::ClassInfo*>>;

// Makes services of type T from the classes the program registered.
template <class T>
class IFactory {
 public:
  virtual ~IFactory() = default;

  virtual const TypeTable& Types() const = 0;
  // A new T of the class registered under the lower-cased description, built from
  // objects; null when construction yields no object.
  virtual std::shared_ptr<T> Get(const std::optional<std::string>& description, const ObjectList& objects) const = 0;
};

}  // namespace Oskavel::Common::Api

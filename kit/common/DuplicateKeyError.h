#pragma once
#include <stdexcept>
#include <string>

namespace Oskavel::Common {

// A key was added to a table that already holds it.
class DuplicateKeyError : public std::invalid_argument {
 public:
  explicit DuplicateKeyError(const std::string& key)
      : std::invalid_argument("An item with the same key has already been added. Key: " + key), key_(key) {}

  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace Oskavel::Common

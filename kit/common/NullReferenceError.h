#pragma once
#include <stdexcept>
#include <string>

namespace Oskavel::Common {

// Something that had to be there was missing; Name() says what.
class NullReferenceError : public std::logic_error {
 public:
  explicit NullReferenceError(const std::string& name)
      : std::logic_error("Object reference not set: " + name), name_(name) {}

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace Oskavel::Common

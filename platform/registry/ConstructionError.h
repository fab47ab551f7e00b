#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// No constructor of a class matches the arguments it was asked to construct with.
class ConstructionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform

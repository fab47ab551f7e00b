#pragma once
#include <stdexcept>

namespace Oskavel::Common {

// An object is not of the type it was expected to be.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Oskavel::Common

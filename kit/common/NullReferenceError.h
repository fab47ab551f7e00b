#pragma once
#include <stdexcept>

namespace Oskavel::Common {

// A callback or object that had to be called is absent.
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Oskavel::Common
